// The help collection that the build makes from the repository's help sources.

#include <gtest/gtest.h>

#include <QHelpEngineCore>
#include <QUrl>

namespace {

QString const documentation = QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Documentation");

class Help_collection : public testing::Test {
protected:
    void SetUp() override
    {
        engine.setReadOnly(true);
        ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
    }

    QByteArray file(char const* name) const
    {
        return engine.fileData(QUrl(QStringLiteral("qthelp://org.quenmar.mapeditor/doc/") + name));
    }

    QHelpEngineCore engine{documentation + "/QuenmarMapEditor.qhc"};
};

TEST_F(Help_collection, registers_the_editor_help_with_every_page_and_picture)
{
    EXPECT_TRUE(engine.registeredDocumentations().contains("org.quenmar.mapeditor"));
    for (char const* name : {"index.html", "maps.html", "terrain.html", "objects.html", "obstacles.html",
                             "languages.html", "shortcuts.html", "style.css", "images/terrain_grass.png",
                             "images/group_towns.png"})
        EXPECT_FALSE(file(name).isEmpty()) << name;
}

struct Help_passage {
    char const* page;
    char const* text;
};

// The help tells a designer what the object gestures need as the editor reads them: a
// double-click or Return edits an object only under the object tool, which Alt lends,
// and C makes a copy when it is down as the drag starts.
TEST_F(Help_collection, says_what_the_object_gestures_need)
{
    for (Help_passage const& passage :
         {Help_passage{"objects.html", "With the object tool (any object group of the tool bar), or with <b>Alt</b> "
                                       "held under another tool, double-click an object"},
          Help_passage{"objects.html", "hold <b>C</b> down when you start the drag"},
          Help_passage{"shortcuts.html", "C (held when the drag of an object starts)"}})
        EXPECT_TRUE(QString::fromUtf8(file(passage.page)).contains(QString::fromUtf8(passage.text)))
            << passage.page << ": " << passage.text;
}

}
