/*
 * Stores one text per language id in a map and compares two strings by looking up each side's
 * entries in the other.
 */
#include <engine/Model/MLString.h>

namespace Korvane {

bool MLString::operator==(MLString const& other) const
{
    // Checking both ways catches an entry present on one side only; if that entry's text is empty,
    // it still matches the missing one.
    return texts_match(other) && other.texts_match(*this);
}

bool MLString::operator!=(MLString const& other) const
{
    return !(*this == other);
}

// Every entry of this string reads the same in other; a null text equals an empty one.
bool MLString::texts_match(MLString const& other) const
{
    for (auto const& entry : texts_)
        if (other.GetString(entry.first) != entry.second)
            return false;
    return true;
}

bool MLString::IsEmpty() const
{
    return texts_.empty();
}

void MLString::SetString(int language, QString const& text)
{
    texts_[language] = text;
}

QString MLString::GetString(int language) const
{
    auto const found = texts_.find(language);
    return found == texts_.end() ? QString() : found->second;
}

void MLString::RemoveString(int language)
{
    texts_.erase(language);
}

void MLString::Clear()
{
    texts_.clear();
}

MLString SetStringCopy(MLString const& source, int language, QString const& text)
{
    // Works on a copy, so source is left unchanged.
    MLString copy(source);
    copy.SetString(language, text);
    return copy;
}

} // namespace Korvane
