#include "Self_checks.h"

#include "Generation_error.h"
#include "Output_folder.h"

#include <QFile>
#include <QXmlStreamReader>

namespace Sample_data {

void check_xml_files(Output_folder const& folder)
{
    for (QString const& relative : folder.written()) {
        if (!relative.endsWith(QLatin1String(".xml")) && !relative.endsWith(QLatin1String(".ts"))
            && !relative.endsWith(QLatin1String(".qrc")))
            continue;
        QFile file(folder.absolute(relative));
        if (!file.open(QIODevice::ReadOnly))
            throw Generation_error(QStringLiteral("%1: cannot be read back").arg(file.fileName()));
        QXmlStreamReader reader(&file);
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            throw Generation_error(QStringLiteral("%1:%2: %3")
                                       .arg(file.fileName())
                                       .arg(reader.lineNumber())
                                       .arg(reader.errorString()));
    }
}

}
