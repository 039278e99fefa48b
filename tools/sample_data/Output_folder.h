#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QImage;

namespace Sample_data {

// One folder the generator owns. Files are written atomically and only when their
// bytes change, so an unchanged tree keeps its modification times. The manifest
// ".generated" lists what the last run wrote; finishing a run removes only the
// files of the old manifest that this run no longer writes.
class Output_folder
{
public:
    explicit Output_folder(QString root);

    QString const& root() const { return root_; }
    QString absolute(QString const& relative) const;

    void write(QString const& relative, QByteArray const& bytes);
    // format is "PNG", "BMP" or "ICO".
    void write_image(QString const& relative, QImage const& image, char const* format);

    QStringList const& written() const { return written_; }

    void finish();

private:
    QString root_;
    QStringList written_;
};

}
