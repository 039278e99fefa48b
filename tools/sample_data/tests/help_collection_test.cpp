// The help collection that the build makes from the repository's help sources.

#include <gtest/gtest.h>

#include <QHelpEngineCore>
#include <QUrl>

namespace {

QString const documentation = QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Documentation");

TEST(Help_collection, registers_the_editor_help_with_every_page_and_picture)
{
    QHelpEngineCore engine(documentation + "/QuenmarMapEditor.qhc");
    engine.setReadOnly(true);
    ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
    EXPECT_TRUE(engine.registeredDocumentations().contains("org.quenmar.mapeditor"));
    for (char const* file : {"index.html", "maps.html", "terrain.html", "objects.html", "obstacles.html",
                             "languages.html", "shortcuts.html", "style.css", "images/terrain_grass.png",
                             "images/group_towns.png"})
        EXPECT_FALSE(engine.fileData(QUrl(QStringLiteral("qthelp://org.quenmar.mapeditor/doc/") + file)).isEmpty())
            << file;
}

}
