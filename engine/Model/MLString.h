#ifndef KORVANE_MLSTRING_H
#define KORVANE_MLSTRING_H

#include <korvaneengine_export.h>

#include <QString>

#include <map>

namespace Korvane {

// One text per language id. A language without an entry and one whose entry is an
// empty text read alike, but only the entry counts for IsEmpty.
class KORVANE_ENGINE_EXPORT MLString {
public:
    bool operator==(MLString const& other) const;
    bool operator!=(MLString const& other) const;

    bool IsEmpty() const;
    void SetString(int language, QString const& text);
    // A null QString when the language has no entry.
    QString GetString(int language) const;
    void RemoveString(int language);
    void Clear();

private:
    bool texts_match(MLString const& other) const;

    std::map<int, QString> texts_;
};

KORVANE_ENGINE_EXPORT MLString SetStringCopy(MLString const& source, int language, QString const& text);

} // namespace Korvane

#endif
