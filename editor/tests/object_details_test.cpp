// The read-only details popup: title, name in 10-point bold, picture and description.

#include <editor/Src/View/Standard/Form/Form_object_details/Form_object_details.h>

#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

struct Details : ::testing::Test {
    // Finds a label of the current popup by its object name; returns null if there is none.
    QLabel* label(char const* name) { return popup->findChild<QLabel*>(name); }
    QTextEdit* description() { return popup->findChild<QTextEdit*>("edit_description"); }
    void open(QString const& text)
    {
        QPixmap picture(20, 10);
        picture.fill(Qt::red);
        // Each call builds a new popup with a 20×10 red picture, and assigning to the unique_ptr
        // destroys the previous popup.
        popup = std::make_unique<Form_object_details>(nullptr, "Spell Details", "Fireball", picture, text);
    }
    std::unique_ptr<Form_object_details> popup;
};

TEST_F(Details, show_the_title_the_bold_name_and_the_picture)
{
    open("Burns.");
    EXPECT_EQ(popup->windowTitle(), "Spell Details");
    QTextDocument name;
    // The name label holds rich text, so it is parsed into a document. That gives its plain text
    // and the character format of its first fragment.
    name.setHtml(label("label_name")->text());
    EXPECT_EQ(name.toPlainText(), "Fireball");
    QTextCharFormat const format = name.begin().begin().fragment().charFormat();
    EXPECT_EQ(format.fontPointSize(), 10);
    EXPECT_GE(format.fontWeight(), QFont::Bold);
    EXPECT_EQ(label("label_pixmap")->pixmap().size(), QSize(20, 10));
    EXPECT_EQ(label("label_name")->alignment(), Qt::AlignCenter);
}

TEST_F(Details, descriptions_in_rich_and_plain_text)
{
    struct Case {
        QString given;
        QString shown;
    };
    // Three cases: empty stays empty, HTML tags are dropped from the shown text, and a newline in
    // plain text is kept.
    for (Case const& c : {Case{"", ""}, Case{"Produces <b>1000 gold</b> a day.", "Produces 1000 gold a day."},
                          Case{"First line.\nSecond line.", "First line.\nSecond line."}}) {
        open(c.given);
        EXPECT_TRUE(description()->isReadOnly());
        EXPECT_EQ(description()->toPlainText(), c.shown) << c.given.toStdString();
    }
}

}
