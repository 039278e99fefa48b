#include <editor/Src/View/Standard/Form/Form_translate/Form_translate.h>

#include "ui_Form_translate.h"

#include <editor/Src/Config.h>
#include <editor/Src/View/Standard/Form/Form_translate/Single_use_body.h>
#include <editor/Src/View/Standard/Form/Form_translate/Translation_reply.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <exception>

namespace {

// Service codes go into the request's query as they are.
bool is_service_code(QString const& code)
{
    static QRegularExpression const pattern(QStringLiteral("^[A-Za-z0-9_-]{1,16}$"));
    return pattern.match(code).hasMatch();
}

}

Form_translate::Form_translate(Config const* config, QWidget* parent, int source_language, int target_language,
                               std::vector<Localization_row>* rows, std::chrono::milliseconds timeout)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_translate>())
    , source_language(source_language)
    , target_language(target_language)
    , timeout(timeout)
    , deadline(new QTimer(this))
{
    ui->setupUi(this);
    ui->label_status_reason->hide();
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this] { abort_request(Abort_reason::deadline); });
    start(*config, rows);
}

// A request still in flight must not report to a dialog being destroyed.
Form_translate::~Form_translate()
{
    if (reply)
        reply->disconnect(this);
    delete network;
}

void Form_translate::start(Config const& config, std::vector<Localization_row>* rows)
{
    ui->progressbar->setRange(0, 1);
    ui->progressbar->setValue(0);
    if (!config.translation_service() || !config.translation_service()->usable()) {
        fail(tr("No translation service is set up in Config.xml."), QString());
        return;
    }
    service = *config.translation_service();

    for (Localization_row& row : *rows) {
        if (!row.text.GetString(source_language).isEmpty() && row.text.GetString(target_language).isEmpty())
            texts.push_back(&row.text);
    }
    if (texts.empty()) {
        ui->progressbar->setValue(1);
        complete();
        return;
    }
    ui->progressbar->setRange(0, static_cast<int>(texts.size()));

    source_code = config.get_language(source_language).google_code;
    target_code = config.get_language(target_language).google_code;
    for (QString const& code : {source_code, target_code}) {
        if (!is_service_code(code)) {
            fail(tr("Failed"), tr("The language code \"%1\" cannot be sent to the translation service.").arg(code));
            return;
        }
    }
    network = new QNetworkAccessManager(this);
    index = 0;
    send_request();
}

void Form_translate::send_request()
{
    reply_buffer.clear();
    abort_reason = Abort_reason::none;

    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(service.host);
    url.setPort(service.port);
    url.setPath(QStringLiteral("/translate_a/t"));
    url.setQuery(QStringLiteral("client=t&sl=%1&tl=%2").arg(source_code, target_code));

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/5.0"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    // A connection of its own for every request: a kept one that the service closes
    // meanwhile would fail the request, which is never sent again.
    network->clearConnectionCache();
    auto* const body = new Single_use_body(
        QByteArrayLiteral("text=") + QUrl::toPercentEncoding(texts[static_cast<std::size_t>(index)]->GetString(source_language)));
    reply = network->post(request, body);
    body->setParent(reply);
    connect(reply, &QNetworkReply::readyRead, this, &Form_translate::on_ready_read);
    connect(reply, &QNetworkReply::finished, this, &Form_translate::on_request_finished);
    deadline->start(timeout);
}

void Form_translate::accept()
{
    if (finished)
        QDialog::accept();
}

void Form_translate::reject()
{
    if (finished) {
        QDialog::accept();
        return;
    }
    // The abort reports the end of the request at once, which closes the dialog.
    if (reply)
        abort_request(Abort_reason::cancel);
    if (!finished) {
        release_reply();
        finished = true;
        QDialog::accept();
    }
}

// An oversized reply is cut off as soon as it crosses the limit.
void Form_translate::on_ready_read()
{
    if (!take_reply_data())
        abort_request(Abort_reason::reply_too_large);
}

// The client reports the end of the request before abort returns.
void Form_translate::abort_request(Abort_reason reason)
{
    abort_reason = reason;
    reply->abort();
}

bool Form_translate::take_reply_data()
{
    QByteArray const data = reply->readAll();
    if (reply_buffer.size() + data.size() > reply_limit)
        return false;
    reply_buffer += data;
    return true;
}

void Form_translate::on_request_finished()
{
    try {
        store_reply();
    } catch (std::exception const& error) {
        release_reply();
        fail(tr("Failed"), QString::fromLocal8Bit(error.what()));
    }
}

void Form_translate::store_reply()
{
    if (abort_reason == Abort_reason::cancel) {
        release_reply();
        finished = true;
        QDialog::accept();
        return;
    }
    if (abort_reason == Abort_reason::none && !take_reply_data())
        abort_reason = Abort_reason::reply_too_large;
    QNetworkReply::NetworkError const error = reply->error();
    int const status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString const error_text = reply->errorString();
    release_reply();

    if (abort_reason == Abort_reason::reply_too_large)
        return fail(tr("Failed"), tr("The reply of the translation service is larger than 1 MiB."));
    if (abort_reason == Abort_reason::deadline)
        return fail(tr("Failed"), tr("The translation service did not answer within %1 seconds.")
                                      .arg(static_cast<double>(timeout.count()) / 1000.0));
    if (status != 0 && (status < 200 || status > 299))
        return fail(tr("Failed"), tr("The translation service answered with HTTP status %1.").arg(status));
    if (error == QNetworkReply::ContentReSendError)
        return fail(tr("Failed"), tr("The translation service closed the connection without an answer."));
    if (error != QNetworkReply::NoError)
        return fail(tr("Failed"), error_text);
    store_translation();
}

// A reply that is not the service's whole answer, or holds no sentence, is a failure:
// an error page or a reply cut short would otherwise store an empty translation. The
// progress bar counts the texts stored, so a refused reply does not fill it.
void Form_translate::store_translation()
{
    std::optional<QStringList> const sentences = translation_sentences(reply_buffer);
    if (!sentences)
        return fail(tr("Failed"), tr("The reply of the translation service is not a whole JSON document."));
    if (sentences->isEmpty())
        return fail(tr("Failed"), tr("The reply of the translation service holds no translation."));
    QString const translation = sentences->join(QString());
    if (translation.size() > text_limit)
        return fail(tr("Failed"), tr("The translation is longer than 65535 characters."));
    texts[static_cast<std::size_t>(index)]->SetString(target_language, translation);
    ++index;
    ui->progressbar->setValue(index);
    if (index < static_cast<int>(texts.size()))
        send_request();
    else
        complete();
}

// The reply goes once the event loop is back: it may be the sender of the signal
// that is being handled.
void Form_translate::release_reply()
{
    deadline->stop();
    if (!reply)
        return;
    reply->disconnect(this);
    reply->deleteLater();
    reply = nullptr;
}

void Form_translate::complete()
{
    end_run(QStringLiteral(":/Images/Images/vs_success-24.png"), tr("Completed"), QString());
}

void Form_translate::fail(QString const& message, QString const& reason)
{
    end_run(QStringLiteral(":/Images/Images/vs_fail-24.png"), message, reason);
}

void Form_translate::end_run(QString const& icon, QString const& message, QString const& reason)
{
    finished = true;
    ui->label_status_icon->setPixmap(QPixmap(icon));
    ui->label_status_text->setText(message);
    ui->label_status_text->setToolTip(reason);
    ui->label_status_reason->setText(reason);
    ui->label_status_reason->setVisible(!reason.isEmpty());
    ui->button_cancel->setText(tr("OK"));
    // The window grows to show the whole reason.
    adjustSize();
}
