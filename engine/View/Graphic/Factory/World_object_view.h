#ifndef KORVANE_WORLD_OBJECT_VIEW_H
#define KORVANE_WORLD_OBJECT_VIEW_H

#include <engine/Model/Model_types.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <korvaneengine_export.h>

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSizeF>

#include <boost/filesystem/path.hpp>
#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <vector>

class QPainter;

namespace Korvane {

class Dependency_manager;

// An object view described by an object view file of the graphics catalogue. Each
// frame is composed from image pieces laid out on the footprint's cells; a piece
// may be restricted to some dependency values, so one view gives different
// pictures for different objects. Animations are made once per kind and set of
// values and handed out shared; they keep copies of what they draw with, so they
// stay drawable after the view is gone.
class KORVANE_ENGINE_EXPORT World_object_view : public World_object_view_base {
public:
    // The piece is drawn only for a request whose value of this dependency is one
    // of values.
    struct Image_dependency {
        QString name;
        std::vector<QString> values;
    };

    struct Image {
        // Relative to the pixmap cache's folder, "/" separated.
        QString path;
        // Drawn mirrored left to right.
        bool mirror = false;
        // The part of the picture that is drawn; a width or height of 0 takes the
        // rest of the picture.
        QRect rect;
        // From the top-left corner of the cell, in pixels.
        QPoint offset;
        // All must hold; none means always drawn.
        std::vector<Image_dependency> dependencies;
    };

    struct Frame {
        int delay = 0;
        // [x][y]: the pieces of each footprint cell, bottom layer first.
        std::vector<std::vector<std::vector<Image>>> images;
    };

    // The contents of one object view file.
    struct Data {
        // The file name without its last extension.
        QString id;
        std::string name;
        std::string description;
        Place place = land;
        QSize size = QSize(-1, -1);
        Passability_matrix passability;
        // Every dependency name some piece uses, once each, in order of first use.
        std::vector<QString> dependencies_names;
        std::vector<Frame> static_frames;
        std::vector<Frame> movement_frames;
        std::vector<Frame> rotation_frames;
    };

    // The source pictures of every view of one factory, decoded once per path, the
    // mirror image once more on first demand; a picture that cannot be read because of
    // its file (see is_lasting_failure) is read once too. Copies share one store, which
    // never forgets a picture, so a returned reference stays valid as long as any copy.
    class KORVANE_ENGINE_EXPORT Pixmaps_cache {
    public:
        explicit Pixmaps_cache(boost::filesystem::path const& folder);
        Pixmaps_cache(Pixmaps_cache const&) = default;
        ~Pixmaps_cache();

        // A ".bmp" picture (any letter case) is colour-keyed: magenta and FF142488
        // become clear, the three shadow blues black at alpha 0x60. A picture that
        // cannot be read (missing, undecodable, cut short) raises Tovrik's file error
        // naming it; the error is kept, and raised again at every later request
        // without reading the file again. After a failure of the moment (too many
        // open files, no memory) the next request reads the file again.
        QPixmap const& get(QString const& path, bool mirror) const;
        // Hands the pictures of paths that the cache does not hold yet, nor keeps
        // the error of, to Qt's global pool to be decoded, and returns. get takes
        // such a picture when it is ready, or decodes it itself if no thread of the
        // pool has begun it; one that could not be read raises the error of that
        // reading, as without this.
        void decode(std::vector<QString> const& paths) const;

    private:
        class Pending_picture;
        struct Store;
        boost::shared_ptr<Store> store_;
    };

    World_object_view();
    World_object_view(World_object_view const&) = delete;
    World_object_view& operator=(World_object_view const&) = delete;
    ~World_object_view() override;

    void set_tile_size(QSizeF const& tile_size);
    // Not owned: the factory's cache, which outlives the view.
    void set_pixmaps_cache(Pixmaps_cache* cache);
    // Reads the view's file with load(path, data) and checks every piece against
    // its picture through the cache: a missing picture or a rectangle outside its
    // picture is an error of that file (QXmlParseException naming it). On failure
    // the view is left as it was.
    void load(boost::filesystem::path const& path);
    // As load(path), with the contents of the file at path read already by
    // load(path, data).
    void load(boost::filesystem::path const& path, Data&& data);

    QString id() const override;
    std::string name() const override;
    std::string description() const override;
    Place place() const override;
    QSize size() const override;
    Passability passability(QPoint const& cell) const override;
    void get_dependencies_names(std::vector<QString>* names) const override;
    boost::shared_ptr<Animation_base> static_animation(Dependency_values const& values) const override;
    boost::shared_ptr<Animation_base> movement_animation(Dependency_values const& values) const override;
    boost::shared_ptr<Animation_base> rotation_animation(Dependency_values const& values) const override;

    // Reads an object view file. A file that cannot be opened raises Tovrik's empty
    // filesystem error; malformed XML, an unknown place or passability name, a
    // footprint side outside 1 to max_footprint_side, a cell outside the footprint,
    // a negative rectangle or delay, or an animation of more than
    // max_animation_cells footprint cells in all its frames raise QXmlParseException
    // naming the file, with the line and column of the offending element. A file
    // without a static animation is read: its view draws nothing. *data is changed
    // only on success.
    static void load(boost::filesystem::path const& path, Data* data);
    // Appends the path of every piece of every frame, in the order load checks them.
    static void get_picture_paths(Data const& data, std::vector<QString>* paths);
    // Writes an object view file; the id is not written (it is the file name).
    // Refuses (Format_error) what load refuses, before writing anything.
    static void save(boost::filesystem::path const& path, Data const& data);
    // Writes the binary twin of the file, with dependency names and values as
    // indexes of the dependency table. Refuses what save refuses; a failed write
    // raises Tovrik's filesystem error and leaves an earlier file as it was.
    static void save_bin(boost::filesystem::path const& path, Data const& data, Dependency_manager const* dependencies);
    // Composes one frame for the request: the pieces whose dependencies the values
    // satisfy, cell by cell, later pieces over earlier ones.
    static QPixmap build(QSizeF const& tile_size, QSize const& size, Frame const& frame, Dependency_values const& values,
                         Pixmaps_cache& cache);

    // A map file stores footprints, as it stores map sides, in one byte each: no
    // object that can be placed is larger.
    static constexpr int max_footprint_side = 255;
    // Every frame holds a list of pieces for each footprint cell, so frames times
    // footprint cells is bounded: otherwise a few bytes of a faulty file (the
    // largest footprint and a run of empty frames) could ask for gigabytes. About
    // 24 MB of cell lists, which still allows 16 frames of the largest footprint or
    // 1,024 frames of 32 x 32.
    static constexpr int max_animation_cells = 1 << 20;

private:
    using Animations = std::map<QString, boost::shared_ptr<Animation_base>>;

    boost::shared_ptr<Animation_base> animation(Animations& animations, std::vector<Frame> const& frames,
                                                Dependency_values const& values) const;

    QSizeF tile_size_;
    Pixmaps_cache* pixmaps_cache_ = nullptr;
    Data data_;
    mutable Animations static_animations_;
    mutable Animations movement_animations_;
    mutable Animations rotation_animations_;
};

} // namespace Korvane

#endif
