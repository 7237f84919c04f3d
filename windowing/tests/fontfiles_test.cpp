// SPDX-License-Identifier: MIT
// Font files read through the programs' own stream are the faces FreeType's own mapped
// files give, glyph for glyph, and are refused as FreeType refuses them; and the fonts Qt
// draws with stay unmapped.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace {

// The file of a font the programs draw with, found in a configuration of the test's own:
// Qt ends fontconfig's current one with its application.
QByteArray fontFile(const char* family)
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    // Both substitutions must come before the match: they apply the configuration's rules and fill
    // in the defaults that FcFontMatch compares by. It gives the nearest font, so a family that is
    // not installed can still yield another family's file.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    QByteArray path;
    // The string belongs to the matched pattern, so it is copied into path before the pattern is
    // destroyed. Without a match the path stays empty.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<const char*>(file);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

// Declared before the faces in each test that opens them, and so destroyed after them:
// FT_Done_FreeType frees a library's remaining faces, and an FT_Done_Face after it would free them
// twice.
struct Library {
    FT_Library library = nullptr;
    Library() { FT_Init_FreeType(&library); }
    ~Library() { FT_Done_FreeType(library); }
};

struct Face {
    FT_Face face = nullptr;
    FT_Error error = 0;
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
    }
};

// The face through the programs' FT_New_Face, and through FreeType's own file stream.
void openRead(Face& face, FT_Library library, const QByteArray& path, FT_Long index = 0)
{
    face.error = FT_New_Face(library, path.constData(), index, &face.face);
}

void openMapped(Face& face, FT_Library library, const QByteArray& path, FT_Long index = 0)
{
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_PATHNAME;
    arguments.pathname = const_cast<char*>(path.constData());
    // FT_Open_Face is not the function the programs replace, so given a path name it reaches
    // FreeType's own file stream, also where their FT_New_Face is linked in.
    face.error = FT_Open_Face(library, &arguments, index, &face.face);
}

// A glyph as Qt loads it for the screen (the light autohinter) and draws it.
QByteArray rendered(FT_Face face, uint character)
{
    if (FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER) != 0)
        return "not loaded";
    const FT_GlyphSlot slot = face->glyph;
    // The advance, position and size go in front of the pixels, so that two glyphs with the same
    // bitmap placed differently do not compare equal.
    QByteArray bytes = QByteArray::number(slot->advance.x) + ' ' + QByteArray::number(slot->bitmap_left) + ' '
                       + QByteArray::number(slot->bitmap_top) + ' ' + QByteArray::number(slot->bitmap.width) + 'x'
                       + QByteArray::number(slot->bitmap.rows) + ':';
    // Rows lie pitch bytes apart but only width of them are pixels, one byte each in this render
    // mode; the padding between is left out of the comparison.
    for (unsigned row = 0; row < slot->bitmap.rows; ++row)
        bytes.append(reinterpret_cast<const char*>(slot->bitmap.buffer + row * slot->bitmap.pitch), slot->bitmap.width);
    return bytes;
}

QByteArray table(FT_Face face, FT_ULong tag)
{
    // A length of 0 with no buffer asks only for the table's size; the second call then reads that
    // many bytes. A table the font lacks gives an empty array, equal for both faces.
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0)
        return {};
    QByteArray bytes(qsizetype(length), '\0');
    FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte*>(bytes.data()), &length);
    return bytes;
}

bool fontFileMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Counts as mapped when the list cannot be read, so that the test fails rather than passes
    // unseen.
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.endsWith(".ttf") || line.endsWith(".otf") || line.endsWith(".ttc"))
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs the slots in the order they are declared, so the drawing test comes before those
// that map font files themselves.
class FontFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Before anything of Qt's has drawn.
    void qtDrawsWithFontsUnmapped()
    {
        // QGuiApplication keeps references to argc and argv, so both are locals that outlive it.
        int argc = 1;
        char name[] = "fontfiles_test";
        char* argv[] = {name, nullptr};
        QGuiApplication application(argc, argv);
        QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        const QImage blank = image.copy();
        {
            // The block ends the painter before the image is compared.
            QPainter painter(&image);
            for (const char* family : {"IPAPGothic", "IPAPMincho", "AoyagiKouzanFontT"}) {
                painter.setFont(QFont(QString::fromLatin1(family), 20));
                painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("放物線 ｙ＝ｘ² 1.5秒"));
            }
        }
        // Shows that something was drawn: had no font been opened, the check for mappings would
        // pass and prove nothing.
        QVERIFY(image != blank);
        // Checked while the application still lives, since ending it could close the fonts and
        // take their mappings away.
        QVERIFY(!fontFileMapped());
    }

    void sameFaceAsMapped_data()
    {
        QTest::addColumn<QByteArray>("path");
        for (const char* family : {"IPAPGothic", "IPAPMincho", "AoyagiKouzanFontT"})
            QTest::newRow(family) << fontFile(family);
    }
    void sameFaceAsMapped()
    {
        QFETCH(QByteArray, path);
        QVERIFY(!path.isEmpty());
        Library library;
        Face read, mapped;
        openRead(read, library.library, path);
        openMapped(mapped, library.library, path);
        QCOMPARE(read.error, 0);
        QCOMPARE(mapped.error, 0);
        // FreeType sets this flag on a face opened from a caller's stream. FT_New_Face falls back
        // to the mapped file when its stream fails, and every other comparison here would then
        // still hold.
        QVERIFY(read.face->face_flags & FT_FACE_FLAG_EXTERNAL_STREAM); // read, not mapped after all
        QCOMPARE(read.face->num_faces, mapped.face->num_faces);
        QCOMPARE(read.face->num_glyphs, mapped.face->num_glyphs);
        QCOMPARE(QByteArray(read.face->family_name), QByteArray(mapped.face->family_name));
        QCOMPARE(QByteArray(read.face->style_name), QByteArray(mapped.face->style_name));
        // The one flag in which the two faces must differ is masked out of the read one; the
        // mapped face has to lack it.
        QCOMPARE(read.face->face_flags & ~FT_FACE_FLAG_EXTERNAL_STREAM, mapped.face->face_flags);
        QCOMPARE(read.face->units_per_EM, mapped.face->units_per_EM);
        for (FT_ULong tag : {TTAG_cmap, TTAG_GSUB, TTAG_OS2, TTAG_name})
            QCOMPARE(table(read.face, tag), table(mapped.face, tag));
        // Kana, kanji, full-width and plain signs, at a caption's size and a projector's.
        const QString text = QStringLiteral("ボール落下１秒毎放物線平行移動ｙ＝ｘ²+−0123.5ｍ終了AZaz");
        // A width of 0 means the same as the height. Both faces need the size set before any glyph
        // is rendered, as each keeps its own.
        for (FT_UInt pixels : {16u, 48u}) {
            FT_Set_Pixel_Sizes(read.face, 0, pixels);
            FT_Set_Pixel_Sizes(mapped.face, 0, pixels);
            for (uint character : text.toUcs4())
                QCOMPARE(rendered(read.face, character), rendered(mapped.face, character));
        }
    }

    void refusedAsMappedIs_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::addColumn<bool>("directory");
        QTest::addColumn<FT_Long>("index");
        QFile gothic(QString::fromLocal8Bit(fontFile("IPAPGothic")));
        QByteArray font = gothic.open(QIODevice::ReadOnly) ? gothic.readAll() : QByteArray();
        QTest::newRow("no such file") << QByteArray() << false << FT_Long(0);
        QTest::newRow("a directory") << QByteArray() << true << FT_Long(0);
        // An empty array made from "" is not null, so the test writes a file of no bytes for it;
        // the null QByteArray() of the first row leaves the path without a file.
        QTest::newRow("empty file") << QByteArray("") << false << FT_Long(0);
        QTest::newRow("text") << QByteArray("not a font\n") << false << FT_Long(0);
        // Here the stream opens, as the file is regular and not empty, and it is FreeType that
        // fails on what it reads; the error compared is then that of the second, mapped try.
        QTest::newRow("font cut at its tables") << font.left(200) << false << FT_Long(0);
        QTest::newRow("font cut in its glyphs") << font.left(font.size() / 2) << false << FT_Long(0);
        QTest::newRow("face past the last") << font << false << FT_Long(3);
    }
    void refusedAsMappedIs()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, directory);
        QFETCH(FT_Long, index);
        // Made before the faces, so the directory is removed only after they have closed their
        // file.
        QTemporaryDir scratch;
        QByteArray path = QFile::encodeName(scratch.filePath(QStringLiteral("font.ttf")));
        if (directory)
            path = QFile::encodeName(scratch.path());
        else if (!contents.isNull()) {
            // Scoped to this branch, so that the file is flushed and closed before FreeType opens
            // it.
            QFile file(QString::fromLocal8Bit(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        Library library;
        Face read, mapped;
        openRead(read, library.library, path, index);
        openMapped(mapped, library.library, path, index);
        QCOMPARE(read.error, mapped.error);
        QCOMPARE(read.face == nullptr, mapped.face == nullptr);
        if (read.face) { // a face cut in its glyphs opens: its glyphs past the cut do not load
            // One glyph near the start and the last one, so that both sides of the cut are likely
            // tried. FT_LOAD_NO_SCALE loads in font units, which needs no pixel size; the error
            // codes are what is compared.
            for (FT_UInt glyph : {1u, FT_UInt(read.face->num_glyphs - 1)})
                QCOMPARE(FT_Load_Glyph(read.face, glyph, FT_LOAD_NO_SCALE),
                         FT_Load_Glyph(mapped.face, glyph, FT_LOAD_NO_SCALE));
        }
    }

    // Refused before any file is opened: nothing is left open.
    void refusedArguments()
    {
        Library library;
        FT_Face face = nullptr;
        const QByteArray path = fontFile("IPAPGothic");
        // Without a library no stream is made, and the error is FreeType's own; the null path
        // below is refused by FT_New_Face itself.
        QCOMPARE(FT_New_Face(nullptr, path.constData(), 0, &face), FT_Err_Invalid_Library_Handle);
        QCOMPARE(FT_New_Face(library.library, nullptr, 0, &face), FT_Err_Invalid_Argument);
        // A null face is refused for index 0 only because the index is not negative: a negative
        // one just asks about the file, needs no face, and would be opened on the stream.
        QCOMPARE(FT_New_Face(library.library, path.constData(), 0, nullptr), FT_Err_Invalid_Argument);
        QVERIFY(!face);
    }
};

// Makes no application, so that the drawing test can make and end its own, and the FreeType tests
// run without one.
QTEST_APPLESS_MAIN(FontFilesTest)
#include "fontfiles_test.moc"
