#pragma once

// A translator that marks every text it is asked for with its context, so that a
// test sees which context a widget's text was looked up in: "[Form_main]Grid".

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace Editor_test {

class Marking_translator : public QTranslator
{
public:
    Marking_translator() { QCoreApplication::installTranslator(this); }
    ~Marking_translator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(char const* context, char const* source, char const* = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("[%1]%2").arg(QString::fromUtf8(context), QString::fromUtf8(source));
    }
};

}
