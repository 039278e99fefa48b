/*
 * Builds the object catalogue in memory and writes it out: every picture the views use, stored by
 * its path under objects/, and a View_spec for each object id. The constructor first stores the
 * shared sheets, then appends the views of heroes, towns, creatures, artifacts, resources, owned
 * sites, the lighthouse, visited sites and nature, drawing each view's own picture as it goes. A
 * view holds animations of frames of cells of pieces; each piece names a picture, a source rect,
 * an offset, a mirror flag and the dependencies that decide when it shows.
 */
#include "Object_catalogue.h"

#include "Building_art.h"
#include "Drawing.h"
#include "Figure_art.h"
#include "Generation_error.h"
#include "Item_art.h"
#include "Nature_art.h"
#include "Output_folder.h"
#include "Palette.h"
#include "Picture_random.h"
#include "View_file.h"
#include "Xml_text.h"

#include <QPainter>

namespace Sample_data {

namespace {

// The dependency name that selects a flag by owner.
QString const player_name = QStringLiteral("Player");
// Owner values in the flag sheet's column order: column p of flags.png belongs to players[p].
QStringList const players = {"None", "Red", "Blue", "Green", "Yellow", "Random", "Orange", "Purple"};
QString const flags_path = QStringLiteral("objects/flags.png");

// One catalogue entry as literal data, which base() turns into the text fields of a View_spec;
// width and height count 32-pixel cells.
struct Row
{
    char const* id;
    char const* name;
    char const* description;
    char const* place;
    int width;
    int height;
    // Cell rows separated by '/', one character per cell, copied into the view as it stands.
    char const* footprint;
};

Piece piece(QString const& path, QRect const& rect, QPoint offset = {}, bool mirror = false)
{
    // A piece starts with no dependencies, so it shows for any values until restricted() adds
    // some.
    return Piece{path, mirror, rect, offset, {}};
}

Piece restricted(Piece p, QString const& name, QStringList const& values)
{
    // Each dependency holds a name and its allowed values; static_frame shows a piece only when
    // every one of them allows the current value.
    p.dependencies.push_back({name, values});
    return p;
}

std::vector<Piece> flag_pieces(int frame, QPoint offset)
{
    std::vector<Piece> pieces;
    // One flag per owner, all at the same spot and each allowed for its own owner only, so a
    // single Player value shows exactly one; frame 1 takes the lower 16-pixel band of flags.png.
    for (int p = 0; p < 8; ++p)
        pieces.push_back(restricted(piece(flags_path, QRect(32 * p, 16 * frame, 32, 16), offset), player_name,
                                    {players[p]}));
    return pieces;
}

View_spec base(Row const& row)
{
    View_spec view;
    // Ids, places and footprints are read as Latin-1, names and descriptions as UTF-8.
    view.id = QString::fromLatin1(row.id);
    view.name = QString::fromUtf8(row.name);
    view.description = QString::fromUtf8(row.description);
    view.place = QString::fromLatin1(row.place);
    view.width = row.width;
    view.height = row.height;
    view.footprint = QString::fromLatin1(row.footprint);
    return view;
}

View_frame frame_of(std::optional<int> delay, std::vector<Cell_pieces> cells)
{
    return View_frame{delay, std::move(cells)};
}

// T1: frame f is the f-th footprint-sized cell of the view's own file, or a given
// rect of a shared sheet.
View_spec single_picture(Row const& row, QString const& path, int frames, std::optional<int> delay,
                         bool mirror = false, QRect sheet_rect = {})
{
    View_spec view = base(row);
    View_animation animation{"static", {}};
    for (int f = 0; f < frames; ++f) {
        // Without a sheet rect, frame f is the f-th footprint-sized strip from the left, as
        // own_picture lays them out: a 2-by-2 view with 3 frames cuts 64-by-64 rects at x 0, 64
        // and 128. A given rect is reused for every frame.
        QRect const rect = sheet_rect.isNull() ? QRect(f * 32 * row.width, 0, 32 * row.width, 32 * row.height)
                                               : sheet_rect;
        animation.frames.push_back(frame_of(delay, {{0, 0, {piece(path, rect, {}, mirror)}}}));
    }
    view.animations.push_back(animation);
    return view;
}

// T3: a mounted hero, one body piece per facing and a flag per player.
View_spec hero(Row const& row, int style, bool moves)
{
    static char const* const facings[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // Only five column positions, 0 to 128, are used; the last three facings reuse 32, 64 and 96
    // with the mirror flag set.
    int const rect_left[8] = {0, 32, 64, 96, 128, 32, 64, 96};
    // pose picks the row within the style's band of eight rows; a negative flag_frame leaves the
    // flags off.
    auto frame = [&](int pose, int flag_frame, int delay) {
        std::vector<Piece> pieces;
        for (int c = 0; c < 8; ++c)
            pieces.push_back(restricted(piece("objects/heroes.png", QRect(rect_left[c], 32 * (8 * style + pose), 32, 32),
                                              {}, c >= 5),
                                        "Direction",
                                        {QString("%1_CW").arg(facings[c]), QString("%1_CCW").arg(facings[c])}));
        if (flag_frame >= 0)
            for (Piece& p : flag_pieces(flag_frame, {}))
                pieces.push_back(std::move(p));
        return frame_of(delay, {{0, 0, std::move(pieces)}});
    };
    View_spec view = base(row);
    // Two static frames alternate both the pose and the flag frame, with a delay of 25 each.
    view.animations.push_back({"static", {frame(0, 0, 25), frame(1, 1, 25)}});
    // Poses 2 to 5 move with flags and poses 6 and 7 rotate without them; a hero that does not
    // move gets only the static animation.
    if (moves) {
        view.animations.push_back({"movement", {frame(2, 0, 3), frame(3, 1, 3), frame(4, 0, 3), frame(5, 1, 3)}});
        view.animations.push_back({"rotation", {frame(6, -1, 4), frame(7, -1, 4)}});
    }
    return view;
}

// T4: grounds by terrain, the walls cut in cells, keep or hall, flags.
View_spec town(Row const& row, int style)
{
    QString const sheet = QStringLiteral("objects/towns.png");
    // Five ground pictures, each shared by the terrains in its list; a Terrain value in no list
    // shows no ground.
    QStringList const grounds[5] = {{"Grass"}, {"Swamp"}, {"Dirt", "Wasteland", "Ocean"}, {"Snow"},
                                    {"Desert", "Lava", "Beach"}};
    auto frame = [&](int flag_frame) {
        std::vector<Cell_pieces> cells;
        // Cells go column by column: (0,0), (0,1), (0,2), (1,0) and so on.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                Cell_pieces cell{x, y, {}};
                // Cell (0,0) carries every piece larger than a cell, since rect size and offset
                // let a piece reach past its cell. Piece order is painting order, so the ground
                // comes first and the flags last.
                if (x == 0 && y == 0) {
                    for (int g = 0; g < 5; ++g)
                        cell.pieces.push_back(restricted(piece("objects/town_grounds.png", QRect(96 * g, 0, 96, 96)),
                                                         "Terrain", grounds[g]));
                    // Its own 32-pixel body cell, cut the same way as the other cells below.
                    cell.pieces.push_back(piece(sheet, QRect(0, 96 * style, 32, 32)));
                    // The two 64-pixel pictures sit beside the body band, at x 96 and 160 of the
                    // style's row, shifted by (16, 4); a single TownHasCastle value shows exactly
                    // one of them.
                    cell.pieces.push_back(restricted(piece(sheet, QRect(96, 96 * style, 64, 64), {16, 4}),
                                                     "TownHasCastle", {"Yes"}));
                    cell.pieces.push_back(restricted(piece(sheet, QRect(160, 96 * style, 64, 64), {16, 4}),
                                                     "TownHasCastle", {"No"}));
                    // The flags are shifted one cell to the right.
                    for (Piece& p : flag_pieces(flag_frame, {32, 0}))
                        cell.pieces.push_back(std::move(p));
                } else {
                    // Body cells come from the first 96 pixels of the style's 96-pixel band: cell
                    // (2,1) of style 1 is the rect (64, 128, 32, 32).
                    cell.pieces.push_back(piece(sheet, QRect(32 * x, 96 * style + 32 * y, 32, 32)));
                }
                cells.push_back(std::move(cell));
            }
        return frame_of(30, std::move(cells));
    };
    View_spec view = base(row);
    view.animations.push_back({"static", {frame(0), frame(1)}});
    return view;
}

// T2: a creature row of the keyed sheet, two frames.
View_spec creature(Row const& row, int sheet_row)
{
    View_spec view = base(row);
    View_animation animation{"static", {}};
    for (int f = 0; f < 2; ++f)
        animation.frames.push_back(
            frame_of(20, {{0, 0, {piece("objects/creatures.bmp", QRect(32 * f, 32 * sheet_row, 32, 32))}}}));
    view.animations.push_back(animation);
    return view;
}

// T5: an owned site's body and, on its top-right cell, the flags.
View_spec owned_site(Row const& row)
{
    QString const path = QStringLiteral("objects/%1.png").arg(QLatin1String(row.id));
    View_spec view = base(row);
    View_animation animation{"static", {}};
    for (int f = 0; f < 2; ++f) {
        std::vector<Cell_pieces> cells;
        // The body is a single piece as large as the footprint, drawn from cell (0,0).
        cells.push_back({0, 0, {piece(path, QRect(0, 0, 32 * row.width, 32 * row.height))}});
        // Flags go on the top-right cell: for a site 3 cells wide that is cell (2,0).
        cells.push_back({row.width - 1, 0, flag_pieces(f, {})});
        animation.frames.push_back(frame_of(30, std::move(cells)));
    }
    view.animations.push_back(animation);
    return view;
}

// T6: the lighthouse body, its lamp glow for an owner and the flags.
View_spec lighthouse(Row const& row)
{
    QString const path = QStringLiteral("objects/lighthouse.png");
    View_spec view = base(row);
    View_animation animation{"static", {}};
    for (int f = 0; f < 2; ++f) {
        std::vector<Cell_pieces> cells;
        // The glow strip at 64 + 64 * f alternates with the flag frame and shows for every owner
        // except None, since players.mid(1) skips index 0.
        cells.push_back({0, 0, {piece(path, QRect(0, 0, 64, 96)),
                                restricted(piece(path, QRect(64 + 64 * f, 0, 64, 96)), player_name, players.mid(1))}});
        cells.push_back({1, 0, flag_pieces(f, {})});
        animation.frames.push_back(frame_of(20, std::move(cells)));
    }
    view.animations.push_back(animation);
    return view;
}

// Texts -----------------------------------------------------------------------

char const* const creature_names[24] = {
    "Peasant", "Archer", "Swordsman", "Monk", "Knight", "Paladin", "Scout elf", "Owl",
    "Elf archer", "Ent", "Druid", "Unicorn", "Skeleton", "Zombie", "Ghost", "Vampire",
    "Dark knight", "Lich", "Kobold", "Gargoyle", "Giant spider", "Floating eye", "Minotaur", "Dragon"};
char const* const random_creature_names[6] = {
    "Random creature", "Random level 1 creature", "Random level 2 creature",
    "Random level 3 creature", "Random level 4 creature", "Random level 5 creature"};
// Index i names artifact i of the artifact sheet; the last five are the random ones.
char const* const artifact_names[25] = {
    "Sword of Dawn", "Shield of the Ancients", "Helm of Clarity", "Boots of Striding", "Ring of Embers",
    "Amulet of the Deep", "Cloak of Shadows", "Gauntlets of Might", "Staff of Stars", "Orb of Storms",
    "Tome of Lore", "Horn of Plenty", "Lantern of Dusk", "Crown of the Lost King", "Bow of the Wind",
    "Scale Armour", "Chalice of Life", "Compass of the Seas", "Mask of Silence", "Gem of Fortune",
    "Random artifact", "Random treasure artifact", "Random minor artifact", "Random major artifact",
    "Random relic"};

char const* const creature_descriptions[24] = {
    "Poor farmers armed with pitchforks, brave in great numbers.",
    "Bowmen of the human kingdoms who strike from afar.",
    "Steady foot soldiers with sword and shield.",
    "Monks whose prayers burn the wicked.",
    "Mounted knights in heavy steel.",
    "Holy warriors in shining armour.",
    "Light-footed elves who watch the forest paths.",
    "Great owls that strike before they are seen.",
    "Elven bowmen who never miss.",
    "Living trees, slow and hard to fell.",
    "Keepers of the old groves and their magic.",
    "Proud white beasts with a shining horn.",
    "Rattling bones that still hold a blade.",
    "Slow, rotting and hard to stop.",
    "Pale shades that pass through walls.",
    "Lords of the night who drink the blood of the living.",
    "Fallen knights who ride for the grave.",
    "Undying mages who rule the dead.",
    "Small, cowardly diggers who swarm in the dark.",
    "Stone guardians that wake at dusk.",
    "Huge spiders that weave their webs across the roads.",
    "An eye that floats above the ground and sees everything.",
    "Bull-headed giants who guard the mazes.",
    "The mightiest of all creatures, winged and fiery.",
};
char const* const random_creature_descriptions[6] = {
    "Creatures chosen when the map starts.",
    "Creatures of level 1 chosen when the map starts.",
    "Creatures of level 2 chosen when the map starts.",
    "Creatures of level 3 chosen when the map starts.",
    "Creatures of level 4 chosen when the map starts.",
    "Creatures of level 5 chosen when the map starts.",
};
char const* const artifact_descriptions[25] = {
    "A blade that shines brightest at first light.",
    "An old shield that has turned a thousand blows.",
    "A helm that keeps the mind clear in battle.",
    "Boots that carry a hero further each day.",
    "A ring that never grows cold.",
    "An amulet brought up from the sea floor.",
    "A cloak that hides its wearer in the dark.",
    "Iron gloves that double a warrior's grip.",
    "A staff topped with a fallen star.",
    "A glass orb with a storm inside.",
    "A heavy book of forgotten knowledge.",
    "A horn that is never empty.",
    "A lantern that lights the way at nightfall.",
    "The crown of a king nobody remembers.",
    "A bow whose arrows ride the wind.",
    "Armour of overlapping scales.",
    "A cup that heals whoever drinks from it.",
    "A compass that always finds the nearest shore.",
    "A mask that silences every spell around it.",
    "A gem that brings luck to its keeper.",
    "An artifact chosen when the map starts.",
    "A treasure chosen when the map starts.",
    "A minor artifact chosen when the map starts.",
    "A major artifact chosen when the map starts.",
    "A relic chosen when the map starts.",
};
// In the same order as resource_ids and the columns of the resource sheet.
char const* const resource_descriptions[9] = {
    "A locked chest of gold or knowledge.",
    "Blocks of cut stone for building.",
    "Logs ready for the builders.",
    "A flask of quicksilver for the alchemists.",
    "Yellow lumps of sulfur that smell of fire.",
    "Glittering crystals for the mages.",
    "A pile of gold coins.",
    "A great heap of gold.",
    "Resources chosen when the map starts.",
};

// A visited site with the number of frames of its own picture and the delay between them; in the
// table below the delay is 0 exactly when there is one frame.
struct Site_row
{
    Row row;
    int frames;
    int delay;
};

// Every id here needs a building drawing, or own_picture throws while the catalogue is built.
Site_row const sites[] = {
    {{"object_tavern", "Tavern", "Heroes for hire and rumours from the road.", "land", 2, 2, "../XT"}, 1, 0},
    {{"object_tavern_2", "Harbour tavern", "Sailors drink here and tell of far coasts.", "land beach", 2, 2, "../TX"}, 1, 0},
    {{"object_marketplace", "Marketplace", "Traders exchange one resource for another.", "land", 3, 2, ".../XTX"}, 1, 0},
    {{"object_fort", "Fort", "Troops can be trained here for a price.", "land", 3, 3, ".../XXX/XTX"}, 1, 0},
    {{"object_watermill", "Watermill", "The miller shares his flour with visitors once a week.", "land beach", 2, 2, "../XT"}, 3, 8},
    {{"object_windmill", "Windmill", "Sails turn above sacks of grain.", "land", 2, 2, "../XT"}, 4, 5},
    {{"object_windmill_2", "Hill windmill", "A small mill on a windy hill.", "land", 1, 2, "./T"}, 4, 6},
    {{"object_ruins", "Ruins", "Broken walls that hide old treasure and older guards.", "land", 3, 2, "X../XTX"}, 1, 0},
    {{"object_war_academy", "War academy", "Veterans teach a hero the arts of battle.", "land", 3, 2, ".../XTX"}, 1, 0},
    {{"object_outpost", "Outpost", "A fenced camp at the edge of the wild.", "land", 2, 2, "../XT"}, 1, 0},
    {{"object_undefined_01", "Unknown site", "A place nobody has named yet.", "land", 1, 1, "T"}, 1, 0},
    {{"object_guard_tower", "Guard tower", "Its guards watch the road for miles.", "land", 1, 2, "./T"}, 1, 0},
    {{"object_graveyard", "Graveyard", "Old graves, older curses.", "land", 3, 2, ".../XTX"}, 1, 0},
    {{"object_shacks", "Shacks", "Poor huts whose people may join a passing hero.", "land", 2, 2, "../XT"}, 1, 0},
    {{"object_crypt", "Crypt", "A sealed tomb with riches and restless dead.", "land", 2, 2, "../TX"}, 1, 0},
    {{"object_mage_tower", "Mage tower", "A tower where mages teach spells to worthy heroes.", "land", 2, 3, "../XX/XT"}, 2, 12},
    {{"object_watch_tower", "Watch tower", "From its top a hero sees far across the land.", "land", 1, 2, "./T"}, 1, 0},
    {{"object_blue_portal", "Blue portal", "Leads to another blue portal.", "land", 2, 2, "../XT"}, 4, 4},
    {{"object_red_portal", "Red portal", "Leads to another red portal.", "land", 2, 2, "../XT"}, 4, 4},
    {{"object_fire_portal", "Fire portal", "Leads to another fire portal.", "land", 2, 2, "../XT"}, 4, 4},
    {{"object_green_portal", "Green portal", "Leads to another green portal.", "land", 2, 2, "../XT"}, 4, 4},
    {{"object_runic_gate", "Runic gate", "Old runes open a way to a distant gate.", "land", 2, 2, "../TX"}, 2, 15},
    {{"object_altar_of_air", "Altar of air", "Teaches a spell of the air school.", "land", 2, 2, "../XT"}, 3, 8},
    {{"object_altar_of_earth", "Altar of earth", "Teaches a spell of the earth school.", "land", 2, 2, "../XT"}, 1, 0},
    {{"object_altar_of_fire", "Altar of fire", "Teaches a spell of the fire school.", "land", 2, 2, "../XT"}, 3, 6},
    {{"object_altar_of_water", "Altar of water", "Teaches a spell of the water school.", "land", 2, 2, "../XT"}, 3, 8},
    {{"object_altar_of_light", "Altar of light", "Teaches a spell of the light school.", "land", 2, 2, "../XT"}, 2, 15},
    {{"object_altar_of_darkness", "Altar of darkness", "Teaches a spell of the dark school.", "land", 2, 2, "../XT"}, 2, 15},
    {{"object_well", "Well", "Fresh water restores a hero's magic.", "land", 1, 1, "T"}, 1, 0},
    {{"object_well_2", "Stone well", "A deep well of cold, clear water.", "land", 1, 1, "T"}, 1, 0},
    {{"object_altar_random", "Random altar", "An altar of a school chosen when the map starts.", "land", 2, 2, "../XT"}, 2, 20},
    {{"object_sign", "Sign", "A wooden sign with a message for travellers.", "land", 1, 1, "T"}, 1, 0},
    {{"object_sign_2", "Stone tablet", "Carved words that have outlasted their carver.", "land", 1, 1, "T"}, 1, 0},
    {{"object_event", "Event", "Something happens when a hero steps here.", "any", 1, 1, "T"}, 1, 0},
};

struct Nature_row
{
    Row row;
    char const* extension; // "png" or "bmp"
    int frames;
    int delay;
    char const* mirror_of; // nullptr, or the view whose picture this one mirrors
};

// A mirror row draws nothing itself: its path is built from the mirrored id with its own
// extension, and its strips from its own frames and size, so these have to match the source row.
Nature_row const natures[] = {
    {{"flowers_01", "Flowers", "Wild flowers in bloom.", "land", 1, 1, "."}, "png", 1, 0, nullptr},
    {{"flowers_02", "Flowers", "Wild flowers in bloom.", "land", 1, 1, "."}, "png", 1, 0, "flowers_01"},
    {{"mushrooms_01", "Mushrooms", "Red caps in the grass; better not to eat them.", "land", 1, 1, "."}, "bmp", 1, 0, nullptr},
    {{"bones_01", "Bones", "What is left of an unlucky traveller.", "land", 1, 1, "."}, "bmp", 1, 0, nullptr},
    {{"stump_01", "Tree stump", "An old stump in the way.", "land", 1, 1, "X"}, "bmp", 1, 0, nullptr},
    {{"campfire_01", "Campfire", "A fire left burning by someone close by.", "land", 1, 1, "X"}, "png", 3, 5, nullptr},
    {{"ruined_wall_01", "Ruined wall", "A crumbling wall of a forgotten keep.", "land", 3, 1, "XXX"}, "bmp", 1, 0, nullptr},
    {{"pond_01", "Pond", "Still water among reeds.", "any", 2, 2, "XX/XX"}, "png", 1, 0, nullptr},
    {{"volcano_01", "Volcano", "A smoking mountain of fire.", "land", 3, 3, ".X./XXX/XXX"}, "png", 4, 10, nullptr},
    {{"shipwreck_01", "Shipwreck", "A wreck thrown on the shore by a storm.", "land beach", 2, 1, "XX"}, "png", 1, 0, nullptr},
    {{"jetty_01", "Jetty", "Wooden boards reaching out over the water.", "ocean beach", 2, 1, "XX"}, "png", 1, 0, nullptr},
    {{"sea_rocks_01", "Sea rocks", "Rocks awash in the surf.", "ocean", 2, 1, "XX"}, "png", 1, 0, nullptr},
    {{"whirlpool_01", "Whirlpool", "Water turning round a dark centre.", "ocean", 1, 1, "X"}, "png", 4, 6, nullptr},
    {{"obstacle_rock_01", "Rock", "A rock too big to move.", "land", 1, 1, "X"}, "bmp", 1, 0, nullptr},
    {{"obstacle_rock_02", "Rock", "A rock too big to move.", "land", 1, 1, "X"}, "bmp", 1, 0, "obstacle_rock_01"},
    {{"obstacle_rocks_03", "Rocks", "Two rocks side by side.", "land", 2, 1, "XX"}, "bmp", 1, 0, nullptr},
    {{"obstacle_boulders_04", "Boulders", "A heap of great boulders.", "land", 2, 2, "XX/XX"}, "bmp", 1, 0, nullptr},
    {{"obstacle_tree_01", "Oak", "A broad old oak.", "land", 1, 2, "./X"}, "bmp", 1, 0, nullptr},
    {{"obstacle_tree_02", "Oak", "A broad old oak.", "land", 1, 2, "./X"}, "bmp", 1, 0, "obstacle_tree_01"},
    {{"obstacle_trees_03", "Pines", "A stand of tall pines.", "land", 3, 2, ".../.XX"}, "bmp", 1, 0, nullptr},
    {{"obstacle_grove_04", "Grove", "A thick grove of mixed trees.", "land", 3, 3, ".../XXX/XXX"}, "bmp", 1, 0, nullptr},
    {{"obstacle_grass_05", "Tall grass", "Grass that hides nothing and blocks no one.", "land", 1, 1, "."}, "bmp", 1, 0, nullptr},
    {{"obstacle_mountain_01", "Mountain", "A snow-capped peak.", "land", 3, 2, ".X./XXX"}, "bmp", 1, 0, nullptr},
    {{"obstacle_ridge_02", "Ridge", "A narrow ridge running aslant.", "land", 2, 2, ".X/X."}, "bmp", 1, 0, nullptr},
    {{"obstacle_cliff_03", "Cliff", "A sheer cliff with a long foot.", "land", 3, 2, "X../XXX"}, "bmp", 1, 0, nullptr},
    {{"Obstacle_Crater_01", "Crater", "A crater of glowing rock.", "land", 2, 2, "XX/XX"}, "bmp", 1, 0, nullptr},
    {{"obstacle_vent_02", "Steam vent", "Hot steam hisses from a crack.", "land", 1, 1, "X"}, "bmp", 3, 8, nullptr},
    {{"obstacle_reeds_01", "Reeds", "Reeds thick enough to stop a horse.", "land", 1, 1, "X"}, "bmp", 1, 0, nullptr},
    {{"obstacle_deadtree_02", "Dead tree", "A tree long dead and grey.", "land", 1, 2, "./X"}, "bmp", 1, 0, nullptr},
    {{"obstacle_reef_01", "Reef", "Coral just below the waves.", "ocean", 1, 1, "X"}, "bmp", 1, 0, nullptr},
};

// Produced-resource sites; each draws one frame, and owned_site adds the flags.
Row const owned_rows[] = {
    {"object_quarry", "Stone quarry", "Cuts stone for its owner every day.", "land", 3, 2, ".../XTX"},
    {"object_sawmill", "Sawmill", "Saws wood for its owner every day.", "land", 3, 2, ".../XTX"},
    {"object_laboratory", "Alchemist's laboratory", "Distils mercury for its owner every day.", "land", 2, 2, "../XT"},
    {"object_sulphur_field", "Sulphur field", "Yields sulfur for its owner every day.", "land", 3, 2, ".../XTX"},
    {"object_crystal_mine", "Crystal mine", "Digs crystal for its owner every day.", "land", 3, 2, ".../XTX"},
    {"object_gold_mine", "Gold mine", "Produces <b>1000 gold</b> a day for its owner.", "land", 3, 2, ".../XTX"},
};

// Two cells wide, so lighthouse() puts the flags on cell (1,0).
Row const lighthouse_row = {"lighthouse", "Lighthouse", "Lights the way for ships.\nIts owner's ships sail further.",
                            "ocean beach", 2, 3, "../XX/XT"};

struct Hero_row
{
    Row row;
    // Picks the hero's band of eight rows in the hero sheet; style 4 is the one hero built without
    // movement.
    int style;
};

Hero_row const heroes[] = {
    {{"hero_knight", "Knight", "A knight of the old order, riding alone.", "land", 1, 1, "T"}, 4},
    {{"minihero_human", "Human hero", "A hero of the human kingdoms, sworn to the crown.", "land", 1, 1, "T"}, 0},
    {{"minihero_elf", "Elven hero", "A hero of the forest folk, swift and keen-eyed.", "land", 1, 1, "T"}, 1},
    {{"minihero_undead", "Undead hero", "A hero raised from the grave to serve the dark.", "land", 1, 1, "T"}, 2},
    {{"minihero_lord", "Lord hero", "A hero of the desert lords, proud and cunning.", "land", 1, 1, "T"}, 3},
};

// Row order is the style index: town_human is style 0 and town_necromancer style 10.
Row const town_rows[] = {
    {"town_human", "Human town", "A walled town of the human kingdoms.", "land", 3, 3, ".../XXX/XTX"},
    {"town_elf", "Elven town", "A town among the great trees of the elves.", "land", 3, 3, ".../XXX/XTX"},
    {"town_undead", "Undead town", "A grim town where the dead keep watch.", "land", 3, 3, ".../XXX/XTX"},
    {"town_lord", "Lord town", "A sandstone town of the desert lords.", "land", 3, 3, ".../XXX/XTX"},
    {"town_random", "Random town", "A town whose people are chosen when the map starts.", "land", 3, 3, ".../XXX/XTX"},
    {"town_knight", "Knight town", "An older town of the knightly order.", "land", 3, 3, ".../XXX/XTX"},
    {"town_barbarian", "Barbarian town", "A town of the northern clans.", "land", 3, 3, ".../XXX/XTX"},
    {"town_sorceress", "Sorceress town", "A town of the sorceresses by a quiet lake.", "land", 3, 3, ".../XXX/XTX"},
    {"town_warlock", "Warlock town", "A town of the warlocks under red skies.", "land", 3, 3, ".../XXX/XTX"},
    {"town_wizard", "Wizard town", "A town of the wizards, crowned with towers.", "land", 3, 3, ".../XXX/XTX"},
    {"town_necromancer", "Necromancer town", "A town of the necromancers in the fog.", "land", 3, 3, ".../XXX/XTX"},
};

char const* const resource_names[9] = {"Treasure chest", "Stone", "Wood", "Mercury", "Sulfur", "Crystal",
                                       "Gold", "Gold heap", "Random resource"};
// resource_ids[j] names the view cut from column j of the resource sheet.
char const* const resource_ids[9] = {"resource_00", "resource_01", "resource_02", "resource_03", "resource_04",
                                     "resource_05", "resource_06", "resource_06_2", "resource_rnd_00"};

QString two_digits(int i)
{
    // Zero-padded to two digits, so 7 gives "07".
    return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Pictures --------------------------------------------------------------------

enum class Art { building, nature };

QImage own_picture(Art art, QString const& id, QString const& path, int frames, int width, int height, bool keyed)
{
    int const fw = 32 * width;
    int const fh = 32 * height;
    // Keyed pictures start filled with the key colour, the others with 0.
    QImage image = Drawing::canvas(fw * frames, fh, keyed ? Palette::key : 0);
    // Built from the picture's full output path, so each picture gets its own random object.
    Picture_random random(QStringLiteral("Ovyx/") + path);
    QPainter p;
    Drawing::begin(p, image, !keyed);
    for (int f = 0; f < frames; ++f) {
        p.save();
        // Clip and translation confine frame f to its strip at x f * fw, and the drawing code
        // works from that strip's top-left corner.
        p.setClipRect(f * fw, 0, fw, fh);
        p.translate(f * fw, 0);
        bool const drawn = art == Art::building ? draw_building(p, id, f, width, height)
                                                : draw_nature(p, id, f, keyed, random);
        // A view id with no drawing ends the run.
        if (!drawn)
            throw Generation_error(QStringLiteral("no drawing for the view %1").arg(id));
        p.restore();
    }
    return image;
}

QImage lighthouse_picture()
{
    QImage image = Drawing::canvas(192, 96);
    QPainter p;
    Drawing::begin(p, image, true);
    // The body takes the first 64 pixels; the two glow strips follow at x 64 and 128.
    p.setClipRect(0, 0, 64, 96);
    draw_building(p, "lighthouse", 0, 2, 3);
    // The lamp glows for an owner; the glow breathes between two sizes.
    for (int f = 0; f < 2; ++f) {
        p.setClipRect(64 + 64 * f, 0, 64, 96);
        // Radius 16 in frame 0 and 22 in frame 1; the ellipse has the same radius, so the fill
        // fades to transparent at its rim.
        QRadialGradient gradient(QPointF(64 + 64 * f + 32, 18), f ? 22 : 16);
        gradient.setColorAt(0, QColor(255, 240, 160, 230));
        gradient.setColorAt(1, QColor(255, 220, 120, 0));
        p.setBrush(gradient);
        p.drawEllipse(QPointF(64 + 64 * f + 32, 18), f ? 22 : 16, f ? 22 : 16);
    }
    return image;
}

}

Object_catalogue::Object_catalogue()
{
    // Shared sheets, most of them drawn in other files; the views below cut their cells out by
    // rect.
    pictures_["objects/flags.png"] = flags_sheet();
    pictures_["objects/heroes.png"] = heroes_sheet();
    pictures_["objects/towns.png"] = towns_sheet();
    pictures_["objects/town_grounds.png"] = town_grounds_sheet();
    pictures_["objects/creatures.bmp"] = creatures_sheet();
    pictures_["objects/artifacts.png"] = artifacts_sheet();
    pictures_["objects/resources.png"] = resources_sheet();
    pictures_["objects/lighthouse.png"] = lighthouse_picture();

    for (Hero_row const& h : heroes)
        views_.push_back(hero(h.row, h.style, h.style != 4));
    // Town styles count up with the rows, from 0 to 10.
    int style = 0;
    for (Row const& t : town_rows)
        views_.push_back(town(t, style++));
    for (int k = 0; k < 30; ++k) {
        // k 0 to 23 gives creature_00 to creature_23, and 24 to 29 gives creature_rnd_00 to
        // creature_rnd_05: k 26 is creature_rnd_02 on sheet row 26.
        QByteArray const id = (k < 24 ? "creature_" + two_digits(k) : "creature_rnd_" + two_digits(k - 24)).toLatin1();
        // row.id points into id's buffer, which lives only for this iteration; base() copies it
        // into the view before then.
        Row const row{id.constData(), k < 24 ? creature_names[k] : random_creature_names[k - 24],
                      k < 24 ? creature_descriptions[k] : random_creature_descriptions[k - 24], "land", 1, 1, "T"};
        views_.push_back(creature(row, k));
    }
    for (int i = 0; i < 25; ++i) {
        QByteArray const id = (i < 20 ? "artefact_" + two_digits(i) : "artefact_rnd_" + two_digits(i - 20)).toLatin1();
        Row const row{id.constData(), artifact_names[i], artifact_descriptions[i],
                      "land", 1, 1, "T"};
        // Artifacts are one frame with no delay, cut from the 5-column sheet.
        views_.push_back(single_picture(row, "objects/artifacts.png", 1, std::nullopt, false,
                                        QRect(32 * (i % 5), 32 * (i / 5), 32, 32)));
    }
    for (int j = 0; j < 9; ++j) {
        Row const row{resource_ids[j], resource_names[j], resource_descriptions[j], "land", 1, 1, "T"};
        // Resources take delay 0 where artifacts take none; both have one frame.
        views_.push_back(single_picture(row, "objects/resources.png", 1, 0, false, QRect(32 * j, 0, 32, 32)));
    }
    for (Row const& row : owned_rows) {
        QString const path = QStringLiteral("objects/%1.png").arg(QLatin1String(row.id));
        // Each owned site draws its single-frame picture before the view that refers to it is
        // built.
        pictures_[path] = own_picture(Art::building, row.id, path, 1, row.width, row.height, false);
        views_.push_back(owned_site(row));
    }
    views_.push_back(lighthouse(lighthouse_row));
    for (Site_row const& s : sites) {
        QString const path = QStringLiteral("objects/%1.png").arg(QLatin1String(s.row.id));
        QImage picture = own_picture(Art::building, s.row.id, path, s.frames, s.row.width, s.row.height, false);
        // The red portal is two cells wide, so frame f's strip starts at 64 * f, and the
        // key-colour pixel goes at x 32, y 40 of each strip.
        if (s.row.id == QLatin1String("object_red_portal"))
            for (int f = 0; f < s.frames; ++f)
                picture.setPixel(64 * f + 32, 40, Palette::key); // pictures other than BMP are never keyed
        pictures_[path] = picture;
        views_.push_back(single_picture(s.row, path, s.frames, s.delay));
    }
    for (Nature_row const& n : natures) {
        // The extension alone decides keyed, which also picks the canvas fill and the shadow style
        // in own_picture.
        bool const keyed = n.extension == QLatin1String("bmp");
        // A mirror row takes the other row's id for its path, so both views point at one stored
        // picture.
        QString const source = QLatin1String(n.mirror_of ? n.mirror_of : n.row.id);
        QString const path = QStringLiteral("objects/%1.%2").arg(source, QLatin1String(n.extension));
        // Only source rows are drawn; a mirror view sets the piece's mirror flag instead.
        if (!n.mirror_of)
            pictures_[path] = own_picture(Art::nature, n.row.id, path, n.frames, n.row.width, n.row.height, keyed);
        views_.push_back(single_picture(n.row, path, n.frames, n.delay, n.mirror_of != nullptr));
    }
}

View_spec const& Object_catalogue::view(QString const& id) const
{
    // A linear search in build order; the first view with the id wins.
    for (View_spec const& v : views_)
        if (v.id == id)
            return v;
    // An unknown id ends the run.
    throw Generation_error(QStringLiteral("no view %1").arg(id));
}

QImage const& Object_catalogue::keyed(QString const& path, bool mirror) const
{
    // Results are cached per path and mirror flag, so the plain and mirrored forms of a picture
    // are each prepared once.
    auto const key = std::make_pair(path, mirror);
    auto const found = prepared_.find(key);
    if (found != prepared_.end())
        return found->second;
    // Works on a copy, so pictures_ keeps the stored form for write(); at() throws for a path that
    // was never stored.
    QImage image = pictures_.at(path);
    // Only BMP paths, by a case-insensitive suffix, have key colours replaced; other formats pass
    // through unchanged.
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QRgb const c = image.pixel(x, y);
                // key and key_clear become fully transparent, and the three key_shadow colours
                // become black at alpha 0x60.
                if (c == Palette::key || c == Palette::key_clear)
                    image.setPixel(x, y, 0);
                else if (c == Palette::key_shadow[0] || c == Palette::key_shadow[1] || c == Palette::key_shadow[2])
                    image.setPixel(x, y, 0x60000000);
            }
    if (mirror)
        image = image.mirrored(true, false);
    // Stores the prepared picture in the cache and returns the cached copy.
    return prepared_[key] = image;
}

QImage Object_catalogue::static_frame(View_spec const& view, QHash<QString, QString> const& values) const
{
    // Values used for any of these dependency names that the caller does not give.
    static QHash<QString, QString> const defaults = {
        {"Player", "None"}, {"Terrain", "Grass"}, {"TownHasCastle", "No"}, {"Direction", "S_CW"}};
    QImage image = Drawing::canvas(32 * view.width, 32 * view.height);
    QPainter p(&image);
    // Only the first frame of the first animation is drawn; every view built here has at least one
    // of each.
    View_frame const& frame = view.animations.front().frames.front();
    for (Cell_pieces const& cell : frame.cells)
        for (Piece const& piece : cell.pieces) {
            bool shown = true;
            for (auto const& [name, allowed] : piece.dependencies)
                shown = shown && allowed.contains(values.value(name, defaults.value(name)));
            if (shown)
                p.drawImage(QPoint(32 * cell.x, 32 * cell.y) + piece.offset, keyed(piece.path, piece.mirror), piece.rect);
        }
    return image;
}

QByteArray Object_catalogue::obstacles_file()
{
    // A group names its preferred terrains and the obstacle ids it offers.
    struct Group { char const* name; QStringList terrains; QStringList obstacles; };
    Group const groups[] = {
        {"Rocks", {"Dirt", "Wasteland", "Desert"},
         {"obstacle_rock_01", "obstacle_rock_02", "obstacle_rocks_03", "obstacle_boulders_04"}},
        {"Trees", {"Grass", "Swamp"},
         {"obstacle_tree_01", "obstacle_tree_02", "obstacle_trees_03", "obstacle_grove_04", "obstacle_grass_05"}},
        {"Mountains", {"Snow", "Wasteland"}, {"obstacle_mountain_01", "obstacle_ridge_02", "obstacle_cliff_03"}},
        {"Lava fields", {"Lava"}, {"Obstacle_Crater_01", "obstacle_vent_02"}},
        {"Marsh", {"Swamp"}, {"obstacle_reeds_01", "obstacle_deadtree_02"}},
        {"Reefs", {}, {"obstacle_reef_01"}},
    };
    Xml_text text;
    QXmlStreamWriter& xml = text.writer();
    xml.writeStartElement("ObstacleGroups");
    for (Group const& g : groups) {
        // A group with no terrains gets an XML comment ahead of it; its Group element is still
        // written, with an empty PreferredTerrains.
        if (g.terrains.isEmpty())
            xml.writeComment(" Reefs stand on ocean, which automatic placement never fills: no preferred terrain,"
                             " so the group is left out. ");
        xml.writeStartElement("Group");
        xml.writeTextElement("Name", QString::fromLatin1(g.name));
        xml.writeStartElement("PreferredTerrains");
        for (QString const& t : g.terrains) {
            xml.writeEmptyElement("Terrain");
            xml.writeAttribute("Name", t);
        }
        xml.writeEndElement();
        xml.writeStartElement("Obstacles");
        for (QString const& o : g.obstacles) {
            xml.writeEmptyElement("Obstacle");
            xml.writeAttribute("Id", o);
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    return text.finish();
}

void Object_catalogue::write(Output_folder& graphic) const
{
    QString const root = QStringLiteral("Ovyx/");
    for (auto const& [path, image] : pictures_)
        graphic.write_image(root + path, image, path.endsWith(QLatin1String(".bmp")) ? "BMP" : "PNG");
    for (View_spec const& view : views_)
        graphic.write(root + QStringLiteral("xml/%1.xml").arg(view.id), view_file(view));
    graphic.write(root + QStringLiteral("Obstacles.xml"), obstacles_file());
}

}
