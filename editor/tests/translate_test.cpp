/*
 * Tests the reader of translation-service replies and the dialog that sends untranslated texts to
 * the service. Parameterized tables check that translation_sentences gives each entry's sentence
 * from readable replies and gives no value for unreadable ones. A seeded random test checks that
 * any text written by Qt's JSON writer reads back whole. The Translate fixture points the dialog's
 * settings at a loopback HTTP server whose handler answers each request. run() builds the settings
 * on first use and then opens a new dialog over the rows. Tests wait for the run to end and then
 * check status, progress, stored rows and the requests and connections the server saw. Later
 * tables change the service's host, port or language code in the settings.
 */
#include <editor/Src/Localization_row.h>
#include <editor/Src/View/Standard/Form/Form_translate/Form_translate.h>
#include <editor/Src/View/Standard/Form/Form_translate/Translation_reply.h>

#include <editor/tests/support/Dialog_fixture.h>
#include <editor/tests/support/Loopback_http_server.h>
#include <editor/tests/support/Qt_printers.h>
#include <tests/support/Bounded_waits.h>

#include <gtest/gtest.h>

#include <boost/algorithm/string/replace.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Editor_test;
using namespace std::chrono_literals;

// ---------------------------------------------------------------- decoding

QString decoded(QByteArray const& reply)
{
    // A reply that cannot be read and one with no sentences both give an empty string here, so the
    // round-trip test can only compare the joined text.
    return translation_sentences(reply).value_or(QStringList()).join(QString());
}

// sentences lists the expected sentences in reply order.
struct Reply_case {
    char const* name;
    QByteArray reply;
    QStringList sentences;
};

void PrintTo(Reply_case const& c, std::ostream* os)
{
    *os << c.name;
}

// Per the table, sentences come from the entries of the top list's first element: each entry that
// is a list gives its first element if that is a text. Entries whose first element is null give
// nothing, and anything else in the reply is ignored.
class Readable_reply : public ::testing::TestWithParam<Reply_case>
{
};

TEST_P(Readable_reply, gives_each_sentence_whole)
{
    // An empty list is still a value: replies that are readable JSON but hold no entry give no
    // sentences, not failure.
    std::optional<QStringList> const sentences = translation_sentences(GetParam().reply);
    ASSERT_TRUE(sentences) << GetParam().reply.toStdString();
    EXPECT_EQ(GetParam().sentences, *sentences);
}

// A single zero byte, joined to replies with + because a C string literal would end at it.
QByteArray const nul(1, '\0');
// What stands for an escape that gives no character a map text can hold.
QString const unreadable(QChar::ReplacementCharacter);

// Builds depth opening brackets followed by depth closing ones. A depth of 400 must be read, and
// 100000 must be refused without failing the reader.
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

INSTANTIATE_TEST_SUITE_P(
    Replies, Readable_reply,
    ::testing::Values(
        Reply_case{"one_entry", R"([[["Hallo Welt","Hello world",null,null,1]],null,"en"])", {"Hallo Welt"}},
        Reply_case{"left_out_elements", R"([[["Bonjour","Hello",,,1]],,"en"])", {"Bonjour"}},
        Reply_case{"left_out_at_the_ends", R"([[[,"x"],["a",],],])", {"a"}},
        Reply_case{"several_entries", R"([[["Eins. ","One. "],["Zwei.","Two."]],null])", {"Eins. ", "Zwei."}},
        Reply_case{"escaped_quote_before_a_comma", R"([[["Er sagte \"ja\", dann ging er.","x",,,3]],,"en"])",
                   {"Er sagte \"ja\", dann ging er."}},
        Reply_case{"escaped_quote_at_the_end", R"([[["\"Ja\"","\"Yes\""]]])", {"\"Ja\""}},
        Reply_case{"brackets_and_commas_inside", R"([[["a[[b\",]","x"]]])", {"a[[b\",]"}},
        Reply_case{"a_sentence_alone_in_its_entry", R"([[["Ja"]]])", {"Ja"}},
        Reply_case{"an_entry_of_no_sentence", R"([[[null,null,"Bonzhur"],["a","b"]]])", {"a"}},
        Reply_case{"an_empty_sentence", R"([[["","x"],["b","y"]]])", {"", "b"}},
        Reply_case{"later_lists_hold_no_sentence", R"([[["a","x"]],[[["b","y"]]],"c"])", {"a"}},
        Reply_case{"texts_outside_entries", R"([["a",["b","x"],{"s":"c"}],"d"])", {"b"}},
        Reply_case{"no_list", R"({"error":"quota"})", {}},
        Reply_case{"an_empty_list", "[[],null]", {}},
        Reply_case{"a_text_alone", R"("Hallo")", {}},
        Reply_case{"a_list_of_one_left_out_element", "[,]", {}},
        Reply_case{"short_escapes", R"([[["a\nb\\n\t\/\b\f\r","x"]]])", {"a\nb\\n\t/\b\f\r"}},
        Reply_case{"other_escapes_stand_for_their_character", R"([[["a\qb\'c","x"]]])", {"aqb'c"}},
        Reply_case{"e_acute", R"([[["caf\u00e9","x"]]])", {"café"}},
        Reply_case{"upper_case_digits", R"([[["\u00C9t\u00E9","x"]]])", {"Été"}},
        Reply_case{"surrogate_pair", R"([[["\ud83d\ude00","x"]]])", {QString::fromUtf8("\xF0\x9F\x98\x80")}},
        Reply_case{"an_escaped_escape_stays_spelled_out", R"([[["\u005cu0041","x"]]])", {"\\u0041"}},
        Reply_case{"raw_line_break", "[[[\"a\nb\",\"x\"]]]", {"a\nb"}},
        Reply_case{"space_between_values", " [ [ [ \"a\" ,\t\"x\" ] ] ,\r\n, \"en\" ] \n", {"a"}},
        Reply_case{"numbers_and_names", R"([[["a",-1.5e+3,0,2E-2,true,false,null]]])", {"a"}},
        Reply_case{"numbers_of_every_form", R"([[["a",-0,0.5,10,-12.25,1e5,1E-05,0e0,-9.0e+12]]])", {"a"}},
        Reply_case{"a_lone_high_surrogate", R"([[["a\ud800b","x"]]])", {"a" + unreadable + "b"}},
        Reply_case{"a_lone_low_surrogate", R"([[["a\udc00b","x"]]])", {"a" + unreadable + "b"}},
        Reply_case{"a_high_surrogate_at_the_end", R"([[["a\ud83d","x"]]])", {"a" + unreadable}},
        Reply_case{"a_high_surrogate_before_a_pair", R"([[["\ud83d\ud83d\ude00","x"]]])",
                   {unreadable + QString::fromUtf8("\xF0\x9F\x98\x80")}},
        Reply_case{"a_pair_in_the_wrong_order", R"([[["\ude00\ud83d","x"]]])", {unreadable + unreadable}},
        Reply_case{"a_high_surrogate_before_another_escape", R"([[["\ud83d\n","x"]]])", {unreadable + "\n"}},
        Reply_case{"a_high_surrogate_before_an_escaped_escape", R"([[["\ud83d\\ude00","x"]]])",
                   {unreadable + "\\ude00"}},
        Reply_case{"an_escaped_nul", R"([[["a\u0000b","x"]]])", {"a" + unreadable + "b"}},
        Reply_case{"utf8", R"([[["Привет, мир","Hello, world"]]])", {"Привет, мир"}},
        Reply_case{"nul_ends_the_reply", "[[[\"ab\",\"x\"]]]" + nul + "[\"c", {"ab"}},
        Reply_case{"lists_nested_deep", "[[[\"a\"," + nested(400) + "]]]", {"a"}}),
    [](::testing::TestParamInfo<Reply_case> const& info) { return std::string(info.param.name); });

// A reply for which translation_sentences must give no value at all.
struct Unreadable_case {
    char const* name;
    QByteArray reply;
};

void PrintTo(Unreadable_case const& c, std::ostream* os)
{
    *os << c.name;
}

class Unreadable_reply : public ::testing::TestWithParam<Unreadable_case>
{
};

TEST_P(Unreadable_reply, gives_nothing)
{
    EXPECT_FALSE(translation_sentences(GetParam().reply)) << GetParam().reply.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Replies, Unreadable_reply,
    ::testing::Values(Unreadable_case{"nothing", ""}, Unreadable_case{"an_error_page", "<html>busy</html>"},
                      Unreadable_case{"cut_after_a_sentence", R"([[["Hallo","x"]],null)"},
                      Unreadable_case{"cut_in_a_sentence", R"([[["zw)"},
                      Unreadable_case{"cut_in_an_escape", R"([[["a\u00)"},
                      Unreadable_case{"cut_after_a_backslash", R"([[["a\)"},
                      Unreadable_case{"nul_in_a_sentence", "[[[\"a" + nul + "b\"]]]"},
                      Unreadable_case{"too_few_digits", R"([[["\u12g","x"]]])"},
                      Unreadable_case{"more_after_the_reply", R"([[["a","x"]]] [1])"},
                      Unreadable_case{"no_comma", R"([[["a" "x"]]])"},
                      Unreadable_case{"an_unknown_name", R"([[["a",nul]]])"},
                      Unreadable_case{"a_leading_zero", R"([[["a",01]]])"},
                      Unreadable_case{"a_point_without_digits", R"([[["a",1.]]])"},
                      Unreadable_case{"a_point_before_an_exponent", R"([[["a",1.e5]]])"},
                      Unreadable_case{"an_exponent_without_digits", R"([[["a",1e+]]])"},
                      Unreadable_case{"a_fraction_without_a_whole_part", R"([[["a",.5]]])"},
                      Unreadable_case{"a_plus_sign", R"([[["a",+1]]])"},
                      Unreadable_case{"a_minus_sign_alone", R"([[["a",-]]])"},
                      Unreadable_case{"a_name_cut_short", R"([[["a",tru]]])"},
                      Unreadable_case{"a_name_run_on", R"([[["a",nulls]]])"},
                      Unreadable_case{"a_name_in_capitals", R"([[["a",True]]])"},
                      Unreadable_case{"a_bare_word_for_a_sentence", R"([[[Hallo,"x"]]])"},
                      Unreadable_case{"a_list_closed_as_an_object", R"([{"a":1])"},
                      Unreadable_case{"a_name_without_quotes", R"([{a:1}])"},
                      Unreadable_case{"an_object_leaving_out_a_member", R"({"a":1,,"b":2})"},
                      Unreadable_case{"lists_nested_without_end", nested(100000)}),
    [](::testing::TestParamInfo<Unreadable_case> const& info) { return std::string(info.param.name); });

// Texts that the service may send, written by a JSON writer into a reply with left-out
// elements and split into two sentences anywhere, read back as they were.
TEST(Translation_reply, any_text_written_as_json_reads_back_whole)
{
    // Fragments chosen to break naive readers: quotes, backslashes, brackets, commas, text that
    // looks like an escape, whitespace, a control character, non-ASCII letters and a character
    // that needs a surrogate pair.
    std::vector<QString> const pieces = {"\"", "\\", ",", "\\\",", "\",", "[", "]", "[[", ",,", "{", ":", "/",
                                         "\\u0041", "u", "a", " ", "\n", "\r", "\t", QString(QChar(1)), "é", "Пр",
                                         QString::fromUtf8("\xF0\x9F\x98\x80")};
    // Qt writes a one-element array such as ["a\"b"]; mid(1, size - 2) drops the brackets and
    // keeps the quoted literal with Qt's escaping. Example: `["a\"b"]` has 8 bytes, and mid(1, 6)
    // gives `"a\"b"`.
    auto const literal = [](QString const& text) {
        QByteArray const list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        return list.mid(1, list.size() - 2);
    };
    // A fixed seed makes any failing reply repeat on the next run. The test makes 5000 texts of up
    // to 30 fragments each.
    std::mt19937 random(20241212);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 30);
    for (int round = 0; round < 5000; ++round) {
        QString text;
        for (int n = length(random); n > 0; --n)
            text += pieces[pick(random)];
        qsizetype const split = std::uniform_int_distribution<qsizetype>(0, text.size())(random);
        // A split just before a low surrogate would leave each half alone in its own sentence, and
        // the reader turns a lone half into the replacement character, so such rounds are skipped.
        if (split > 0 && split < text.size() && text[split].isLowSurrogate())
            continue;
        // The first entry carries the first part with a source and left-out elements, and the
        // second entry carries the rest with two left-out trailing elements. Joining both
        // sentences must give the original text.
        QByteArray const reply = "[[[" + literal(text.left(split)) + ",\"source\",,,3],[" + literal(text.mid(split))
                                 + ",,]],,\"en\"]";
        ASSERT_EQ(text, decoded(reply)) << reply.toStdString();
    }
}

// ---------------------------------------------------------------- the exchange

int const english = 37;
// The target language of every run. Rows hold their source text under english.
int const german = 39;

// A null source leaves English unset, while "" sets it empty. An unset target leaves German
// absent, while a given one, even "", is stored. The first exchange test shows that an empty
// German text still counts as untranslated.
Localization_row make_row(QString const& source, boost::optional<QString> const& target = boost::none)
{
    Localization_row row;
    row.label = "row";
    if (!source.isNull())
        row.text.SetString(english, source);
    if (target)
        row.text.SetString(german, *target);
    return row;
}

std::string settings_with_service(QString const& host, QString const& port)
{
    std::string text = file_text(data_file("config/translation_service.xml"));
    boost::algorithm::replace_first(text, "Host=\"127.0.0.1\"", "Host=\"" + host.toStdString() + "\"");
    boost::algorithm::replace_first(text, "@PORT@", port.toStdString());
    return text;
}

// Replaces the service code given for German, whose template value is "de", keeping the loopback
// host and the server's port.
std::string settings_with_german_code(quint16 port, std::string const& code)
{
    std::string text = settings_with_service("127.0.0.1", QString::number(port));
    boost::algorithm::replace_first(text, "GoogleCode=\"de\"", "GoogleCode=\"" + code + "\"");
    return text;
}

// The translation is placed inside quotes unescaped, so callers escape quotes, backslashes or line
// feeds themselves.
QByteArray reply_for(QString const& translation)
{
    return ("[[[\"" + translation + "\",\"source\",null,null,3]],null,\"en\"]").toUtf8();
}

// Answers each text with "<text> (de)", escaping its line feeds as the service does.
Http_answer echo_translation(Http_request const& request)
{
    // Bodies start with "text=", five bytes, as the recorded requests show. Example: body
    // "text=World" decodes to "World", and the reply's sentence is "World (de)".
    QString const text = QUrl::fromPercentEncoding(request.body.mid(5));
    return Http_answer::with_body(reply_for(QString(text).replace("\n", "\\n") + " (de)"));
}

// Fixture holding the server, the rows the dialog writes into and the dialog itself. Tests set
// rows and the handler before run().
class Translate : public ::testing::Test
{
protected:
    // The settings are made when the dialog first runs, once the server has its port.
    void run(std::chrono::milliseconds timeout = 4000ms)
    {
        // Later run() calls in the same test reuse this config, so settings_of matters only before
        // the first run. Subclasses set it in their constructors.
        if (!fixture)
            fixture = std::make_unique<Dialog_fixture>(settings_of(server.port()));
        // Replacing the pointer destroys any previous dialog. The dialog writes German texts
        // straight into rows, and timeout bounds each request.
        dialog = std::make_unique<Form_translate>(fixture->config.get(), nullptr, english, german, &rows, timeout);
        dialog->show();
    }

    // The button reads Cancel while a run is going on and OK once it has ended, however it ended.
    bool ended() const { return button()->text() == "OK"; }
    bool wait_for_end()
    {
        // Returns false if the condition does not hold within the bounded wait, so callers ASSERT
        // on it where later checks depend on it.
        return korvane_test::wait_until([this] { return ended(); }, QStringLiteral("the translation run to end"));
    }
    bool wait_for_requests(std::size_t count)
    {
        return korvane_test::wait_until([this, count] { return server.requests.size() == count; },
                                        QStringLiteral("the server to hear %1 requests").arg(count));
    }
    bool wait_for_closed_connections()
    {
        return korvane_test::wait_until([this] { return server.open_connections == 0; },
                                        QStringLiteral("the server's connections to close"));
    }
    QString status() const { return dialog->findChild<QLabel*>("label_status_text")->text(); }
    // The failure reason is kept both as the status label's tool tip and as the reason label's
    // text, and the failure tests check that they match.
    QString reason() const { return dialog->findChild<QLabel*>("label_status_text")->toolTip(); }
    QLabel* reason_label() const { return dialog->findChild<QLabel*>("label_status_reason"); }
    QPushButton* button() const { return dialog->findChild<QPushButton*>("button_cancel"); }
    QProgressBar* progress() const { return dialog->findChild<QProgressBar*>("progressbar"); }
    QImage status_icon() const { return dialog->findChild<QLabel*>("label_status_icon")->pixmap().toImage(); }
    QString german_of(std::size_t row) const { return rows[row].text.GetString(german); }

    Loopback_http_server server;
    // The default settings point at the loopback server. Subclasses replace this with broken or
    // changed settings.
    std::function<std::string(quint16 port)> settings_of = [](quint16 port) {
        return settings_with_service("127.0.0.1", QString::number(port));
    };
    std::unique_ptr<Dialog_fixture> fixture;
    std::vector<Localization_row> rows;
    std::unique_ptr<Form_translate> dialog;
};

// Only rows with English text and no German, or empty German, are sent: rows 0 and 3. The bar's
// maximum counts those two, and most_open_connections of 1 shows that one text is sent at a time.
// Bodies carry the UTF-8 text percent-encoded.
TEST_F(Translate, sends_the_texts_without_translation_one_at_a_time_and_stores_the_replies)
{
    rows = {make_row("a b\nПр", QString("")), make_row("Hello", QString("Hallo")), make_row(""), make_row("World"),
            make_row(QString(), QString("nur Deutsch"))};
    server.handler = echo_translation;
    run();
    EXPECT_EQ("Translate", dialog->windowTitle());
    ASSERT_TRUE(wait_for_end());
    EXPECT_EQ("Completed", status());
    EXPECT_EQ("OK", button()->text());
    EXPECT_EQ(QPixmap(":/Images/Images/vs_success-24.png").toImage(), status_icon());
    EXPECT_EQ(2, progress()->maximum());
    EXPECT_EQ(2, progress()->value());

    ASSERT_EQ(2u, server.requests.size());
    for (Http_request const& request : server.requests) {
        EXPECT_EQ("POST /translate_a/t?client=t&sl=en&tl=de HTTP/1.1", request.request_line);
        EXPECT_EQ("Mozilla/5.0", request.header("User-Agent"));
        EXPECT_EQ("application/x-www-form-urlencoded", request.header("Content-Type"));
        EXPECT_EQ("127.0.0.1:" + QByteArray::number(server.port()), request.header("Host"));
    }
    EXPECT_EQ("text=a%20b%0A%D0%9F%D1%80", server.requests[0].body);
    EXPECT_EQ("text=World", server.requests[1].body);
    EXPECT_EQ(1, server.most_open_connections);

    EXPECT_EQ("a b\nПр (de)", german_of(0));
    EXPECT_EQ("Hallo", german_of(1));
    EXPECT_FALSE(rows[2].text.GetString(german).size());
    EXPECT_EQ("World (de)", german_of(3));
    EXPECT_EQ("nur Deutsch", german_of(4));
    EXPECT_EQ("", rows[4].text.GetString(english));

    // A second run finds nothing left to send.
    run();
    EXPECT_TRUE(ended());
    EXPECT_EQ(2u, server.requests.size());
}

// With nothing to send, the bar reads 1 of 1 instead of 0 of 0. The 100 ms wait only runs the
// event loop so that a late connection would show.
TEST_F(Translate, with_no_text_to_send_it_has_completed_at_once_without_a_connection)
{
    rows = {make_row("Hello", QString("Hallo")), make_row("")};
    run();
    EXPECT_TRUE(ended());
    EXPECT_EQ("Completed", status());
    EXPECT_EQ(1, progress()->maximum());
    EXPECT_EQ(1, progress()->value());
    wait_for([] { return false; }, 100);
    EXPECT_EQ(0, server.connections);
}

// After the end, reject(), Escape and the OK button each close the dialog as accepted.
TEST_F(Translate, after_the_end_every_way_of_closing_accepts)
{
    rows = {make_row("Hello")};
    run();
    ASSERT_TRUE(wait_for_end());
    dialog->reject();
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    EXPECT_FALSE(dialog->isVisible());

    run();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    run();
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(QDialog::Accepted, dialog->result());
}

// The handler answers the first request and leaves later ones unanswered, so two heard requests
// mean the first reply was stored. Cancel keeps "eins", the second row stays empty after the wait,
// and nothing is sent again.
TEST_F(Translate, cancel_while_waiting_closes_accepted_and_stores_nothing_afterwards)
{
    rows = {make_row("one"), make_row("two")};
    int answered = 0;
    QPointer<QTcpSocket> waiting;
    server.handler = [&answered](Http_request const&) {
        Http_answer answer = Http_answer::with_body(reply_for("eins"));
        // Post-increment: the first call sees 0 and answers, and every later call stays silent.
        if (answered++ > 0)
            answer.kind = Http_answer::stay_silent;
        return answer;
    };
    run();
    ASSERT_TRUE(wait_for_requests(2));
    dialog->accept(); // does nothing while the run goes on
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ("eins", german_of(0));
    wait_for([] { return false; }, 200);
    EXPECT_TRUE(rows[1].text.GetString(german).isEmpty());
    EXPECT_EQ(2u, server.requests.size());
}

// Escape and closing the window cancel like the button, before the first reply.
TEST_F(Translate, escape_or_closing_the_window_while_waiting_cancels_too)
{
    // Each pass clears the recorded requests and opens a new dialog over the same fixture. Closing
    // must also close the connection of the pending request.
    for (bool escape : {true, false}) {
        rows = {make_row("one")};
        server.requests.clear();
        server.handler = [](Http_request const&) { return Http_answer::of_kind(Http_answer::stay_silent); };
        run();
        ASSERT_TRUE(wait_for_requests(1));
        EXPECT_EQ("Translating...", status());
        EXPECT_EQ("Cancel", button()->text());
        if (escape)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        EXPECT_EQ(QDialog::Accepted, dialog->result()) << escape;
        EXPECT_FALSE(dialog->isVisible()) << escape;
        EXPECT_TRUE(rows[0].text.GetString(german).isEmpty());
        EXPECT_TRUE(wait_for_closed_connections()) << escape;
    }
}

// The dialog may go while a request is in flight.
TEST_F(Translate, destroying_the_dialog_during_a_request_is_clean)
{
    // The rows outlive the dialog. Once it is destroyed, a later event on the open request must
    // not store a translation.
    rows = {make_row("one")};
    server.handler = [](Http_request const&) { return Http_answer::of_kind(Http_answer::stay_silent); };
    run();
    ASSERT_TRUE(wait_for_requests(1));
    dialog.reset();
    wait_for([] { return false; }, 50);
    EXPECT_TRUE(rows[0].text.GetString(german).isEmpty());
}

// reason_holds is a substring the failure reason must contain. The name also picks the short
// deadline for the timeout case.
struct Failure_case {
    char const* name;
    std::function<Http_answer(Http_request const&)> second_answer;
    char const* reason_holds;
};

void PrintTo(Failure_case const& c, std::ostream* os) { *os << c.name; }

// The body is a valid reply, so the failure comes from the status line alone.
Http_answer answer_with_status(int status, QByteArray const& reason)
{
    Http_answer answer = Http_answer::with_body(reply_for("trotzdem"));
    answer.status = status;
    answer.reason = reason;
    return answer;
}

// A deflate stream of more than the limit, small on the wire.
Http_answer compressed_oversized(Http_request const&)
{
    // The sentence is reply_limit + 10 bytes before compression, yet level 9 makes it small on the
    // wire.
    QByteArray const plain = "[[[\"" + QByteArray(Form_translate::reply_limit + 10, 'a') + "\",\"x\"]]";
    Http_answer answer = Http_answer::with_body(qCompress(plain, 9).mid(4)); // zlib stream without Qt's length
    // The header makes the client inflate the body, so the limit has to hold for the inflated
    // size.
    answer.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate")));
    return answer;
}

class Translate_failure : public Translate, public ::testing::WithParamInterface<Failure_case>
{
};

// The first text is translated, the second fails: the first stays, the second and
// the third stay empty, the window tells why, and nothing is sent again.
TEST_P(Translate_failure, fails_keeping_earlier_texts_and_says_why)
{
    Failure_case const& c = GetParam();
    rows = {make_row("one"), make_row("two"), make_row("three")};
    int answered = 0;
    server.handler = [&answered, &c](Http_request const& request) {
        // The first request gets "eins" and each later one gets the case's answer. The third text
        // is never sent once the second fails.
        return answered++ == 0 ? Http_answer::with_body(reply_for("eins")) : c.second_answer(request);
    };
    // A 300 ms deadline keeps the timeout case short; the reason must state it as "0.3 seconds".
    run(c.name == std::string("timeout") ? 300ms : 4000ms);
    ASSERT_TRUE(wait_for_end()) << c.name;
    EXPECT_EQ("Failed", status()) << c.name;
    EXPECT_EQ("OK", button()->text());
    EXPECT_EQ(QPixmap(":/Images/Images/vs_fail-24.png").toImage(), status_icon());
    EXPECT_TRUE(reason().contains(c.reason_holds)) << c.name << ": " << reason().toStdString();
    EXPECT_TRUE(reason_label()->isVisible()) << c.name;
    EXPECT_EQ(reason(), reason_label()->text()) << c.name;
    // The reason label must be tall enough for its text wrapped at its current width.
    EXPECT_GE(reason_label()->height(), reason_label()->heightForWidth(reason_label()->width())) << c.name;
    // The bar counts the texts stored: the first only.
    EXPECT_EQ(1, progress()->value()) << c.name;
    EXPECT_EQ(3, progress()->maximum());
    EXPECT_EQ("eins", german_of(0));
    EXPECT_TRUE(rows[1].text.GetString(german).isEmpty()) << c.name;
    EXPECT_TRUE(rows[2].text.GetString(german).isEmpty()) << c.name;
    EXPECT_EQ(2u, server.requests.size()) << c.name;
    dialog->reject();
    EXPECT_EQ(QDialog::Accepted, dialog->result());
}

// Cases: a closed connection, statuses 404, 500 and 302, a body over the limit raw or once
// inflated, no answer before the deadline, non-JSON or cut-off bodies, JSON without an entry, and
// a decoded text one unit over text_limit.
INSTANTIATE_TEST_SUITE_P(
    Failures, Translate_failure,
    ::testing::Values(
        Failure_case{"closed unanswered",
                     [](Http_request const&) { return Http_answer::of_kind(Http_answer::close_unanswered); },
                     "closed"},
        Failure_case{"not found", [](Http_request const&) { return answer_with_status(404, "Not Found"); }, "404"},
        Failure_case{"server error", [](Http_request const&) { return answer_with_status(500, "Internal Server Error"); },
                     "500"},
        Failure_case{"found elsewhere", [](Http_request const&) { return answer_with_status(302, "Found"); }, "302"},
        Failure_case{"over the limit",
                     [](Http_request const&) {
                         // One byte over the limit makes the body too large before any reading.
                         return Http_answer::with_body(QByteArray(Form_translate::reply_limit + 1, 'x'));
                     },
                     "1 MiB"},
        Failure_case{"over the limit once decompressed", compressed_oversized, "1 MiB"},
        Failure_case{"timeout",
                     [](Http_request const&) { return Http_answer::of_kind(Http_answer::stay_silent); },
                     "0.3 seconds"},
        Failure_case{"an error page", [](Http_request const&) { return Http_answer::with_body("<html>busy</html>"); },
                     "not a whole JSON document"},
        Failure_case{"cut short after a sentence",
                     [](Http_request const&) { return Http_answer::with_body(reply_for("zwei").chopped(6)); },
                     "not a whole JSON document"},
        Failure_case{"cut short in the first sentence",
                     [](Http_request const&) { return Http_answer::with_body("[[[\"zw"); },
                     "not a whole JSON document"},
        Failure_case{"no list", [](Http_request const&) { return Http_answer::with_body("{\"error\":\"quota\"}"); },
                     "holds no translation"},
        Failure_case{"an empty list", [](Http_request const&) { return Http_answer::with_body("[[],null]"); },
                     "holds no translation"},
        Failure_case{"decoded text too long",
                     [](Http_request const&) {
                         // One unit over text_limit; the next test shows that exactly text_limit
                         // is stored.
                         return Http_answer::with_body(reply_for(QString(Form_translate::text_limit + 1, 'x')));
                     },
                     "65535"}),
    [](::testing::TestParamInfo<Failure_case> const& info) {
        // gtest instance names may not contain spaces, so they become underscores.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The boundary: a decoded text of exactly text_limit UTF-16 units is stored whole.
TEST_F(Translate, a_decoded_text_of_exactly_65535_units_is_stored)
{
    rows = {make_row("one")};
    server.handler = [](Http_request const&) {
        return Http_answer::with_body(reply_for(QString(Form_translate::text_limit, 'x')));
    };
    run();
    ASSERT_TRUE(wait_for_end());
    EXPECT_EQ("Completed", status());
    EXPECT_EQ(Form_translate::text_limit, german_of(0).size());
}

// The service escapes a quote inside a sentence and leaves out the elements it has no
// value for: each sentence is stored whole.
TEST_F(Translate, a_quote_before_a_comma_and_left_out_elements_keep_the_whole_sentence)
{
    rows = {make_row("He said \"yes\", then left."), make_row("Hello")};
    // Answers by request body, so each row gets its own reply shape.
    server.handler = [](Http_request const& request) {
        return Http_answer::with_body(
            request.body == "text=Hello"
                ? R"([[["Hallo","Hello",,,1]],,"en"])"
                : R"([[["Er sagte \"ja\", dann ging er.","He said \"yes\", then left.",null,null,3]],null,"en"])");
    };
    run();
    ASSERT_TRUE(wait_for_end());
    EXPECT_EQ("Completed", status()) << reason().toStdString();
    EXPECT_EQ("Er sagte \"ja\", dann ging er.", german_of(0));
    EXPECT_EQ("Hallo", german_of(1));
    EXPECT_EQ(2, progress()->value());
}

// A refused reply stores nothing: the bar does not say that all is done.
TEST_F(Translate, a_refused_reply_leaves_the_bar_at_the_texts_stored)
{
    // The bar counts texts stored, so a single refused text leaves it at 0 of 1 and shows "0%".
    rows = {make_row("one")};
    server.handler = [](Http_request const&) { return Http_answer::with_body("[[],null]"); };
    run();
    ASSERT_TRUE(wait_for_end());
    EXPECT_EQ("Failed", status());
    EXPECT_EQ(0, progress()->value());
    EXPECT_EQ("0%", progress()->text());
}

// The 301 points at a second loopback server with the same path. The run must fail with the
// status, and that server must see no connection.
TEST_F(Translate, a_redirect_is_not_followed)
{
    Loopback_http_server elsewhere;
    rows = {make_row("one")};
    server.handler = [&elsewhere](Http_request const& request) {
        Http_answer answer = answer_with_status(301, "Moved Permanently");
        // The second space-separated field of the request line is the path with its query, e.g.
        // /translate_a/t?client=t&sl=en&tl=de.
        QByteArray const path = request.request_line.split(' ').value(1);
        answer.headers.append(qMakePair(QByteArray("Location"), "http://127.0.0.1:" + QByteArray::number(elsewhere.port()) + path));
        return answer;
    };
    run();
    ASSERT_TRUE(wait_for_end());
    EXPECT_EQ("Failed", status());
    EXPECT_TRUE(reason().contains("301"));
    wait_for([] { return false; }, 100);
    EXPECT_EQ(0, elsewhere.connections);
    EXPECT_TRUE(rows[0].text.GetString(german).isEmpty());
}

// A service that keeps sending a byte now and then, but never ends its answer, fails
// the run once the deadline after the request has passed.
TEST_F(Translate, a_reply_that_never_ends_fails_at_the_deadline_however_busy_the_connection)
{
    // Bytes trickling in do not move the deadline. The run fails with the first row empty, and the
    // second row is never requested.
    rows = {make_row("one"), make_row("two")};
    server.handler = [](Http_request const&) { return Http_answer::of_kind(Http_answer::trickle); };
    run(300ms);
    wait_for_end();
    EXPECT_EQ("Failed", status());
    EXPECT_TRUE(reason().contains("0.3 seconds")) << reason().toStdString();
    EXPECT_TRUE(rows[0].text.GetString(german).isEmpty());
    EXPECT_EQ(1u, server.requests.size());
    wait_for_closed_connections();
}

// Every request goes on a connection of its own, so that the client library never
// sends a text again on a fresh connection when a kept one drops before the answer.
TEST_F(Translate, each_text_goes_on_a_connection_of_its_own_and_a_dropped_one_is_not_sent_again)
{
    // Three texts give three connections. In the second run a connection closed without an answer
    // leaves exactly one recorded request. connections is not cleared between the runs.
    rows = {make_row("one"), make_row("two"), make_row("three")};
    server.handler = echo_translation;
    run();
    wait_for_end();
    EXPECT_EQ("Completed", status());
    EXPECT_EQ(3u, server.requests.size());
    EXPECT_EQ(3, server.connections);

    rows = {make_row("four")};
    server.requests.clear();
    server.handler = [](Http_request const&) { return Http_answer::of_kind(Http_answer::close_unanswered); };
    run();
    wait_for_end();
    EXPECT_EQ("Failed", status());
    wait_for_closed_connections();
    EXPECT_EQ(1u, server.requests.size());
}

// ---------------------------------------------------------------- settings

class Translate_without_service : public Translate, public ::testing::WithParamInterface<std::pair<QString, QString>>
{
protected:
    // "absent" uses a config file with no service. Other parameters put the server's port in
    // wherever @PORT@ appears in the host or port text.
    Translate_without_service()
    {
        settings_of = [](quint16 port) {
            QString const host = GetParam().first;
            if (host == "absent")
                return file_text(data_file("config/Config.xml"));
            QString const number = QString::number(port);
            return settings_with_service(QString(host).replace("@PORT@", number),
                                         QString(GetParam().second).replace("@PORT@", number));
        };
    }
};

TEST_P(Translate_without_service, says_so_and_sends_and_changes_nothing)
{
    rows = {make_row("one"), make_row("two", QString("zwei"))};
    run();
    EXPECT_TRUE(ended());
    EXPECT_EQ("No translation service is set up in Config.xml.", status());
    wait_for([] { return false; }, 100);
    EXPECT_EQ(0, server.connections);
    EXPECT_FALSE(rows[0].text.GetString(german).size());
    EXPECT_EQ("zwei", german_of(1));
    dialog->reject();
    EXPECT_EQ(QDialog::Accepted, dialog->result());
}

// Every malformed host or port here, like a missing service, counts as no service. Cases: an empty
// host, a host with a path, with a port, with a user part, and ports 0, 65536 and a non-number.
INSTANTIATE_TEST_SUITE_P(Services, Translate_without_service,
                         ::testing::Values(std::make_pair(QString("absent"), QString()),
                                           std::make_pair(QString(""), QString("@PORT@")),
                                           std::make_pair(QString("127.0.0.1/x"), QString("@PORT@")),
                                           std::make_pair(QString("127.0.0.1:@PORT@"), QString("80")),
                                           std::make_pair(QString("user@127.0.0.1"), QString("@PORT@")),
                                           std::make_pair(QString("127.0.0.1"), QString("0")),
                                           std::make_pair(QString("127.0.0.1"), QString("65536")),
                                           std::make_pair(QString("127.0.0.1"), QString("port"))));

// Each parameter replaces the German service code in the otherwise valid settings.
class Translate_bad_code : public Translate, public ::testing::WithParamInterface<std::string>
{
protected:
    Translate_bad_code()
    {
        settings_of = [](quint16 port) { return settings_with_german_code(port, GetParam()); };
    }
};

// A bad code fails the run with a reason before any connection is made, and the row stays
// untranslated.
TEST_P(Translate_bad_code, fails_and_sends_nothing)
{
    rows = {make_row("one")};
    run();
    EXPECT_TRUE(ended());
    EXPECT_EQ("Failed", status());
    EXPECT_FALSE(reason().isEmpty());
    wait_for([] { return false; }, 100);
    EXPECT_EQ(0, server.connections);
    EXPECT_TRUE(rows[0].text.GetString(german).isEmpty());
}

// In XML, "de&amp;tl=fr" reads as a code containing &tl=fr. Other rejected codes: empty, with a
// space, slash or percent sign, non-ASCII, or 17 letters long.
INSTANTIATE_TEST_SUITE_P(Codes, Translate_bad_code,
                         ::testing::Values("", "de&amp;tl=fr", "de x", "de/..", "abcdefghijklmnopq", "dé", "de%20"));

// A 16-character code of letters, digits, hyphen and underscore goes into the request line
// unchanged.
TEST_F(Translate, service_codes_of_the_allowed_form_are_sent_as_they_are)
{
    settings_of = [](quint16 port) { return settings_with_german_code(port, "zh-CN_x012345678"); };
    rows = {make_row("one")};
    run();
    ASSERT_TRUE(wait_for_end());
    ASSERT_EQ(1u, server.requests.size());
    EXPECT_EQ("POST /translate_a/t?client=t&sl=en&tl=zh-CN_x012345678 HTTP/1.1", server.requests[0].request_line);
}

}
