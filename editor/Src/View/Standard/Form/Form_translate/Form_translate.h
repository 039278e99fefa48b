#pragma once

#include <editor/Src/Localization_row.h>
#include <editor/Src/Translation_service.h>

#include <QByteArray>
#include <QDialog>

#include <chrono>
#include <memory>
#include <vector>

class Config;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace Ui {
class Form_translate;
}

// Sends the texts of the rows that have a source text and no target text, one
// request at a time, to the translation service named in the settings, and stores
// each decoded reply as the row's target text at once. The run ends "Completed" or
// "Failed" (the reason shown below the status); texts stored until then stay. Cancel
// during the run stops it and closes the dialog; after the end every way of closing
// accepts.
class Form_translate : public QDialog
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds default_timeout{30000};
    // Counted after decompression: more is no translation of one map text.
    static constexpr qint64 reply_limit = 1024 * 1024;
    // The map file stores a text's length in 16 bits.
    static constexpr qsizetype text_limit = 65535;

    // The rows belong to the caller and must outlive the dialog. A request whose
    // answer has not ended timeout after it was sent fails the run, however busy the
    // connection.
    Form_translate(Config const* config, QWidget* parent, int source_language, int target_language,
                   std::vector<Localization_row>* rows, std::chrono::milliseconds timeout = default_timeout);
    ~Form_translate() override;

public slots:
    // Closes only once the run has ended.
    void accept() override;
    // During the run: stops it and closes, as accepted; the run's end closes too.
    void reject() override;

private:
    // Why the request in flight was aborted.
    enum class Abort_reason { none, cancel, reply_too_large, deadline };

    void start(Config const& config, std::vector<Localization_row>* rows);
    void send_request();
    void on_ready_read();
    void on_request_finished();
    void abort_request(Abort_reason reason);
    bool take_reply_data();
    void store_reply();
    void store_translation();
    void release_reply();
    void complete();
    void fail(QString const& message, QString const& reason);
    void end_run(QString const& icon, QString const& message, QString const& reason);

    std::unique_ptr<Ui::Form_translate> const ui;
    int const source_language;
    int const target_language;
    QString source_code;
    QString target_code;
    std::vector<Korvane::MLString*> texts;
    bool finished = false;
    // The network library reports every abort alike; only this tells them apart.
    Abort_reason abort_reason = Abort_reason::none;
    Translation_service service;
    std::chrono::milliseconds const timeout;
    QTimer* const deadline;
    QNetworkAccessManager* network = nullptr;
    int index = 0;
    QNetworkReply* reply = nullptr; // the request in flight
    QByteArray reply_buffer;
};
