// Compares two screenshots of the window, one taken at scale factor 1 and one
// at scale factor 2, each with the window centred on the screen:
//
//   double_density_check ONE.png TWO.png
//
// At 2 the window must be the 1x window with every pixel doubled, except where
// text is drawn: the background (gradient, panel frame) as uniform 2 x 2
// blocks of the 1x colour, the small pictures as exact 2 x 2 blocks of their
// 16 x 16 pixels, and the title and captions drawn afresh at device resolution.
// Prints every failure and exits with 1 when there is one.

#include <app/Glyphs.h>

#include <controls/BitBtnGlyphs.h>
#include <filectrl/DirectoryListGlyphs.h>
#include <filectrl/FileListGlyphs.h>
#include <filectrl/VolumeGlyphs.h>

#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr QSize kWindow(456, 346);
// The panel's sunken edge: its client area, where the controls are placed,
// starts 2 pixels into the window.
constexpr QPoint kClient(2, 2);

// Places in the panel's client area where the window draws something other
// than its background: the controls, and strips where captions may fall.
const std::vector<QRect> kCovered = {
    QRect(QPoint(28, 18), QPoint(423, 45)),   // title
    QRect(QPoint(19, 50), QPoint(442, 67)),   // captions over the lists
    QRect(QPoint(19, 234), QPoint(442, 251)), // captions over the selectors
    QRect(19, 74, 217, 153),                  // directory tree
    QRect(251, 74, 185, 153),                 // file list
    QRect(19, 258, 217, 19),                  // drive selector
    QRect(251, 258, 185, 21),                 // file-type selector
    QRect(QPoint(19, 290), QPoint(435, 319)), // the row of buttons
};

const QRect kTitle(28, 18, 396, 28);
const QRect kFirstCaption(19, 50, 163, 16);

int failures = 0;

std::string Hex(QRgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", unsigned(colour & 0xFFFFFF));
    return text;
}

void Fail(const std::string& message) {
    std::printf("FAIL: %s\n", message.c_str());
    ++failures;
}

// A screenshot and where the window lies in it, at `scale` device pixels per
// logical pixel.
struct Shot {
    QImage image;
    int scale = 1;
    QPoint window;

    // The device pixel at logical point `logical` of the window, plus `sub`
    // device pixels.
    QRgb Pixel(QPoint logical, QPoint sub = {}) const {
        const QPoint at = window + logical * scale + sub;
        return image.pixel(at) & 0xFFFFFF;
    }
};

std::optional<Shot> Load(const char* file, int scale) {
    Shot shot;
    shot.image = QImage(QString::fromLocal8Bit(file)).convertToFormat(QImage::Format_RGB32);
    shot.scale = scale;
    if (shot.image.isNull()) {
        Fail(std::string("cannot read ") + file);
        return std::nullopt;
    }
    const QSize size = kWindow * scale;
    shot.window =
        QPoint((shot.image.width() - size.width()) / 2, (shot.image.height() - size.height()) / 2);
    if (shot.window.x() < 0 || shot.window.y() < 0) {
        Fail(std::string(file) + " is smaller than the window");
        return std::nullopt;
    }
    return shot;
}

bool IsCovered(QPoint logical) {
    const QPoint client = logical - kClient;
    return std::any_of(kCovered.begin(), kCovered.end(),
                       [&](const QRect& rect) { return rect.contains(client); });
}

// Every logical pixel of the window outside the controls and the text: at 2
// a uniform block of the 1x colour.
void CheckBackground(const Shot& one, const Shot& two) {
    int wrong = 0;
    for (int y = 0; y < kWindow.height(); ++y) {
        for (int x = 0; x < kWindow.width(); ++x) {
            const QPoint at(x, y);
            if (IsCovered(at))
                continue;
            const QRgb expected = one.Pixel(at);
            for (int sub = 0; sub < 4; ++sub) {
                const QRgb seen = two.Pixel(at, QPoint(sub % 2, sub / 2));
                if (seen == expected)
                    continue;
                if (++wrong <= 5)
                    Fail("background at " + std::to_string(x) + "," + std::to_string(y) +
                         ": 1x colour " + Hex(expected) + ", at 2x " + Hex(seen));
                break;
            }
        }
    }
    if (wrong > 5)
        Fail(std::to_string(wrong) + " background pixels in all differ");
}

// A picture to look for: its colours, and which pixels are transparent.
struct Pattern {
    std::string name;
    QImage image; // ARGB32; alpha 0 where the picture is transparent
};

// The first frame of a button picture strip, its bottom-left colour
// transparent.
Pattern ButtonPicture(const std::string& name, const QImage& strip) {
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    QImage frame =
        strip.copy(0, 0, strip.height(), strip.height()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) == transparent)
                frame.setPixel(x, y, 0);
        }
    }
    return {name, frame};
}

Pattern ListPicture(const std::string& name, const QPixmap& pixmap) {
    return {name, pixmap.toImage().convertToFormat(QImage::Format_ARGB32)};
}

// Whether the opaque pixels of `pattern`, each as a scale x scale block,
// stand at device pixel `at` of the shot.
bool MatchesAt(const Shot& shot, const Pattern& pattern, QPoint at) {
    const QImage& picture = pattern.image;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            if (qAlpha(colour) == 0)
                continue;
            for (int sy = 0; sy < shot.scale; ++sy) {
                for (int sx = 0; sx < shot.scale; ++sx) {
                    const QPoint device = at + QPoint(x * shot.scale + sx, y * shot.scale + sy);
                    if ((shot.image.pixel(device) & 0xFFFFFF) != (colour & 0xFFFFFF))
                        return false;
                }
            }
        }
    }
    return true;
}

// Looks for the picture, scaled by the shot's scale, anywhere in the window.
bool Shows(const Shot& shot, const Pattern& pattern) {
    const QSize window = kWindow * shot.scale;
    const QSize picture = pattern.image.size() * shot.scale;
    for (int y = 0; y + picture.height() <= window.height(); ++y) {
        for (int x = 0; x + picture.width() <= window.width(); ++x) {
            if (MatchesAt(shot, pattern, shot.window + QPoint(x, y)))
                return true;
        }
    }
    return false;
}

void CheckPictures(const Shot& one, const Shot& two) {
    const std::vector<Pattern> required = {
        ButtonPicture("broom", BroomGlyph()),
        ButtonPicture("globe", GlobeGlyph()),
        ButtonPicture("close", CloseGlyph()),
        ButtonPicture("help", HelpGlyph()),
        ListPicture("open folder", OpenFolderGlyph()),
        ListPicture("closed folder", ClosedFolderGlyph()),
        ListPicture("file", FileGlyph()),
        ListPicture("program", ProgramGlyph()),
    };
    for (const Pattern& pattern : required) {
        if (!Shows(one, pattern))
            Fail("the " + pattern.name + " picture is not in the 1x window");
        else if (!Shows(two, pattern))
            Fail("the " + pattern.name + " picture is not in the 2x window as 2 x 2 blocks");
    }
    // The drive selector shows the picture of whatever volume the folder is on.
    bool volumeShown = false;
    for (TVolumeKind kind : {TVolumeKind::Fixed, TVolumeKind::Removable, TVolumeKind::Network,
                             TVolumeKind::Optical, TVolumeKind::Ram}) {
        const Pattern pattern = ListPicture("volume", VolumeGlyph(kind));
        if (!Shows(one, pattern))
            continue;
        volumeShown = true;
        if (!Shows(two, pattern))
            Fail("the volume picture is not in the 2x window as 2 x 2 blocks");
    }
    if (!volumeShown)
        Fail("no volume picture in the 1x window");
}

// Pairs of neighbouring device pixels inside one 2 x 2 block that differ by
// more than half the full range in some channel. A 1x picture blown up has
// none: nearest-neighbour copies make uniform blocks, and smooth scaling
// makes steps of at most half a 1x step. Text drawn at device resolution has
// many, at the edges of its strokes.
int SharpEdgesWithinBlocks(const Shot& two, const QRect& logical) {
    auto differ = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) > 128 || std::abs(qGreen(a) - qGreen(b)) > 128 ||
               std::abs(qBlue(a) - qBlue(b)) > 128;
    };
    int edges = 0;
    for (int y = logical.top(); y <= logical.bottom(); ++y) {
        for (int x = logical.left(); x <= logical.right(); ++x) {
            const QPoint at = kClient + QPoint(x, y);
            edges += differ(two.Pixel(at, {0, 0}), two.Pixel(at, {1, 0}));
            edges += differ(two.Pixel(at, {0, 1}), two.Pixel(at, {1, 1}));
            edges += differ(two.Pixel(at, {0, 0}), two.Pixel(at, {0, 1}));
            edges += differ(two.Pixel(at, {1, 0}), two.Pixel(at, {1, 1}));
        }
    }
    return edges;
}

void CheckText(const Shot& two) {
    const int titleEdges = SharpEdgesWithinBlocks(two, kTitle);
    const int captionEdges = SharpEdgesWithinBlocks(two, kFirstCaption);
    std::printf("sharp edges within 2 x 2 blocks: title %d, caption %d\n", titleEdges,
                captionEdges);
    // A few hundred letters' worth of stroke edges; a blown-up picture has 0.
    if (titleEdges < 200)
        Fail("the 2x title looks like the 1x title blown up");
    if (captionEdges < 50)
        Fail("the 2x caption looks like the 1x caption blown up");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: double_density_check ONE.png TWO.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    QGuiApplication application(argc, argv);
    const std::optional<Shot> one = Load(argv[1], 1);
    const std::optional<Shot> two = Load(argv[2], 2);
    if (!one || !two)
        return 1;
    CheckBackground(*one, *two);
    CheckPictures(*one, *two);
    CheckText(*two);
    if (failures == 0)
        std::printf("the 2x window is the 1x window doubled, its text drawn afresh\n");
    return failures == 0 ? 0 : 1;
}
