/*
 * A service is usable only with a port in range and a host that is an IP literal or a DNS name.
 */
#include <editor/Src/Translation_service.h>

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace {

bool is_host_name(QString const& host)
{
    // Dot-separated labels of 1 to 63 letters, digits or inner hyphens, 253 characters at most,
    // with one trailing dot allowed.
    static QRegularExpression const name(QStringLiteral(
        "^(?=.{1,253}\\.?$)[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    // An international name counts in its ASCII form.
    QString const ascii = QString::fromLatin1(QUrl::toAce(host));
    return !ascii.isEmpty() && name.match(ascii).hasMatch();
}

}

bool Translation_service::usable() const
{
    if (port < 1 || port > 65535 || host.isEmpty())
        return false;
    return !QHostAddress(host).isNull() || is_host_name(host);
}
