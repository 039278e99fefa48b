/*
 * Checks how the settings reader handles an optional TranslationService element and how
 * Translation_service judges a host and port. Each reading test writes a copy of the settings data
 * file with that element swapped for another, reads it through a Settings_fixture and inspects
 * translation_service(). The last test calls usable() directly on host and port pairs.
 */
#include <editor/Src/Config.h>
#include <editor/Src/Translation_service.h>

#include <editor/tests/support/Settings_fixture.h>

#include <gtest/gtest.h>

#include <boost/algorithm/string/replace.hpp>

#include <string>
#include <vector>

namespace {

using namespace Editor_test;

// The shipped settings with the TranslationService element replaced by the given one
// (none when empty).
std::string settings_with_service(std::string const& element)
{
    std::string text = file_text(data_file("config/translation_service.xml"));
    // replace_first changes only the first exact match of this spelling, placeholder port
    // included; if the data file spells the element differently, nothing is replaced and the tests
    // read it unchanged.
    boost::algorithm::replace_first(text, "<TranslationService Host=\"127.0.0.1\" Port=\"@PORT@\"/>", element);
    return text;
}

std::unique_ptr<Config> read_settings(Settings_fixture const& fixture, std::string const& element)
{
    // The shipped file is overwritten before reading, so the read() that follows parses the edited
    // text.
    write_text(fixture.shipped_file(), settings_with_service(element));
    return fixture.read();
}

TEST(Translation_service, is_optional_and_absent_from_the_shipped_settings)
{
    Settings_fixture fixture;
    EXPECT_FALSE(fixture.read()->translation_service());
    // Here the element is replaced by nothing, so the settings read back hold no service at all.
    Settings_fixture without("");
    EXPECT_FALSE(read_settings(without, "")->translation_service());
}

TEST(Translation_service, reads_host_and_port_with_port_80_when_absent)
{
    struct Case {
        std::string element;
        QString host;
        int port;
    };
    // As these cases expect, a missing Port reads as 80 and a missing Host as an empty string. A
    // Port that is empty or not a number reads as 0 rather than falling back to 80.
    std::vector<Case> const cases = {
        {"<TranslationService Host=\"127.0.0.1\" Port=\"8080\"/>", "127.0.0.1", 8080},
        {"<TranslationService Host=\"translate.example.org\"/>", "translate.example.org", 80},
        {"<TranslationService Port=\"81\"/>", "", 81},
        {"<TranslationService Host=\"h\" Port=\"eighty\"/>", "h", 0},
        {"<TranslationService Host=\"h\" Port=\"\"/>", "h", 0},
    };
    for (Case const& c : cases) {
        // Each case gets a fresh fixture, so a file written for one case cannot reach the next.
        Settings_fixture fixture("");
        auto const config = read_settings(fixture, c.element);
        ASSERT_TRUE(config->translation_service()) << c.element;
        EXPECT_EQ(c.host, config->translation_service()->host) << c.element;
        EXPECT_EQ(c.port, config->translation_service()->port) << c.element;
    }
}

TEST(Translation_service, is_kept_when_the_settings_are_rewritten)
{
    Settings_fixture fixture("");
    auto const config = read_settings(fixture, "<TranslationService Host=\"example.org\" Port=\"8081\"/>");
    // Changing the UI language makes the settings be written again; the second read checks that
    // the TranslationService element survived that rewrite.
    config->set_ui_language(38);
    auto const reread = fixture.read();
    ASSERT_TRUE(reread->translation_service());
    EXPECT_EQ(QStringLiteral("example.org"), reread->translation_service()->host);
    EXPECT_EQ(8081, reread->translation_service()->port);
}

TEST(Translation_service, is_usable_only_as_a_bare_host_and_a_port_in_range)
{
    struct Case {
        QString host;
        int port;
        bool usable;
    };
    // Accepted: plain names, IPv4 and unbracketed IPv6 literals, a trailing dot, and international
    // names in punycode or Unicode, with ports 1 to 65535. Rejected: an empty host, a port outside
    // that range, and any host with a scheme, path, port, user, query, space, leading hyphen,
    // empty label, brackets or newline.
    std::vector<Case> const cases = {
        {"127.0.0.1", 80, true},
        {"translate.example.org", 1, true},
        {"localhost", 65535, true},
        {"example.org.", 80, true},
        {"::1", 8080, true},
        {"xn--e1afmkfd.xn--p1ai", 80, true},
        {"пример.рф", 80, true},
        {"", 80, false},
        {"example.org", 0, false},
        {"example.org", 65536, false},
        {"example.org", -80, false},
        {"http://example.org", 80, false},
        {"example.org/path", 80, false},
        {"example.org:8080", 80, false},
        {"user@example.org", 80, false},
        {"example.org?x=1", 80, false},
        {"exa mple.org", 80, false},
        {"-example.org", 80, false},
        {"example..org", 80, false},
        {"[::1]", 80, false},
        {"a\nb", 80, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.usable, (Translation_service{c.host, c.port}.usable())) << c.host.toStdString() << ":" << c.port;
}

}
