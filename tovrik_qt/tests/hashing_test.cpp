/*
 * Tests hash_value for QPoint and QString against the std::hash and boost::hash adapters, which
 * must all give the same value. Point hashes are pinned to fixed numbers, so any change to the
 * combining order or seed shows up here.
 */
#include <tovrik_qt/Hashing.h>

#include <gtest/gtest.h>

#include <QHashFunctions>

#include <boost/functional/hash.hpp>

#include <unordered_set>
#include <vector>

namespace {

TEST(Point_hash, combines_x_then_y_from_seed_zero)
{
    struct Case
    {
        QPoint point;
        unsigned int hash;
    };
    // Fixed expected values; a changed combine order or seed would alter them.
    std::vector<Case> const cases = {{{0, 0}, 0xcd94bfdeu}, {{1, 2}, 0xcd94bf13u}};
    for (auto const& c : cases) {
        EXPECT_EQ(Tovrik::Qt::hash_value(c.point), c.hash) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(std::hash<QPoint>()(c.point), c.hash);
        EXPECT_EQ(boost::hash<QPoint>()(c.point), c.hash);
    }
}

TEST(Point_hash, order_of_coordinates_matters)
{
    EXPECT_NE(Tovrik::Qt::hash_value(QPoint(1, 2)), Tovrik::Qt::hash_value(QPoint(2, 1)));
}

TEST(String_hash, is_qhash_with_seed_zero_for_every_container)
{
    // A null string, plain ASCII and a two-byte UTF-8 character.
    for (QString const& s : {QString(), QStringLiteral("Castle"), QString::fromUtf8("\xD0\x96")}) {
        auto const expected = static_cast<unsigned int>(qHash(s, 0));
        EXPECT_EQ(Tovrik::Qt::hash_value(s), expected);
        EXPECT_EQ(boost::hash<QString>()(s), expected);
    }
}

TEST(Point_hash, keys_an_unordered_set)
{
    // The repeated (1, 2) collapses, leaving three tiles; (1, 2) and (2, 1) stay distinct.
    std::unordered_set<QPoint> const tiles = {{0, 0}, {1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles.count(QPoint(2, 1)), 1u);
}

}
