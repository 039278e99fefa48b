#include <editor/Src/View/Standard/Form/Form_localization/Localization_text_file.h>

#include <QCoreApplication>
#include <QIODevice>
#include <QStringDecoder>

namespace {

// The longest text a map file holds.
constexpr qsizetype max_text_length = 65535;

QString escaped_line(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

QString unescaped_line(QString line)
{
    line.remove(QLatin1Char('\r'));
    line.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return line;
}

// The lines of `bytes`: a line ends at a line feed, and the end of the data ends a
// last line that has no line feed.
std::vector<QByteArray> split_lines(QByteArray const& bytes, std::size_t max_lines)
{
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size() && lines.size() < max_lines) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        lines.push_back(bytes.mid(start, end - start));
        start = end + 1;
    }
    return lines;
}

QString import_error(char const* text, QString const& file_name, std::size_t line)
{
    return QCoreApplication::translate("Form_localization", text).arg(file_name).arg(line);
}

} // namespace

bool write_localization_text(QIODevice& device, std::vector<Localization_row> const& rows, int language)
{
    // The reader skips a byte-order mark at the start of the file: a first text that
    // begins with one gets the file's own mark in front, so that it keeps its own.
    QByteArray const byte_order_mark("\xEF\xBB\xBF");
    if (!rows.empty() && rows.front().text.GetString(language).startsWith(QChar(0xFEFF))
        && device.write(byte_order_mark) != byte_order_mark.size())
        return false;
    for (Localization_row const& row : rows) {
        QByteArray line = escaped_line(row.text.GetString(language)).toUtf8();
        line.append('\n');
        if (device.write(line) != line.size())
            return false;
    }
    return true;
}

QString read_localization_text(QIODevice& device, QString const& file_name, std::vector<Localization_row>& rows,
                               int language)
{
    QByteArray bytes = device.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    std::vector<QByteArray> const lines = split_lines(bytes, rows.size());

    std::vector<QString> texts;
    texts.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A fresh decoder per line, keeping a byte-order mark that is not the file's
        // first as the character it is.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QString const line = decoder.decode(lines[i]);
        if (decoder.hasError())
            return import_error("Cannot import %1: line %2 is not valid UTF-8.", file_name, i + 1);
        texts.push_back(unescaped_line(line));
        if (texts.back().size() > max_text_length)
            return import_error("Cannot import %1: line %2 is longer than 65535 characters.", file_name, i + 1);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        rows[i].text.SetString(language, texts[i]);
    return QString();
}
