/*
 * Builds a complete OpenType font with TrueType outlines in memory from the pixel glyph rows.
 * makeGlyphs traces each character's rows into contours, scales them to font units and measures
 * their bounds. Those Glyph values feed the glyf, loca, head, hhea, hmtx and maxp tables, while
 * OS/2, cmap, name and post come from the shared constants alone. Every table is written
 * big-endian through Bytes. assemble then sorts the tables, writes the directory with a checksum
 * for each table, and last of all patches head's checkSumAdjustment, which needs every other byte
 * in place first.
 */
#include "FontTables.hpp"

#include "GlyphOutline.hpp"
#include "PixelGlyphs.hpp"

#include <algorithm>
#include <limits>
#include <string>

// Every glyph's pixel borders become straight-sided contours on a grid of 128
// font units, so at 8 pixels per em (and its multiples) each pixel lands on screen pixels.
namespace
{
using GlyphOutline::Contour;
using GlyphOutline::Point;

// One pixel is 128 units, so an em of 1024 units holds 8 pixels.
constexpr int unitsPerPixel = 128;
constexpr int unitsPerEm = 8 * unitsPerPixel;
// One blank pixel column beyond the glyph columns separates neighbouring characters.
constexpr int advance = (PixelGlyphs::columns + 1) * unitsPerPixel;
// One pixel row above the cap height.
constexpr int ascender = (PixelGlyphs::rowsAboveBaseline + 1) * unitsPerPixel;
// Negative, because it measures below the baseline.
constexpr int descender = -PixelGlyphs::rowsBelowBaseline * unitsPerPixel;
constexpr int capHeight = PixelGlyphs::rowsAboveBaseline * unitsPerPixel;
// Five pixels, 640 units.
constexpr int xHeight = 5 * unitsPerPixel;
// 1 January 2024, in seconds since 1904 as the head table counts; fixed so the file never changes.
constexpr std::int64_t fixedDate = 3786912000;

const char* const familyName = "Pixel Emulator";

/// A growing big-endian byte string, the byte order of every sfnt table.
class Bytes
{
public:
    // Only the low 8 bits are kept, so callers shift or mask first.
    void u8(unsigned int value) { m_data.push_back(static_cast<std::uint8_t>(value)); }
    // High byte first; bits above 16 are dropped by u8.
    void u16(unsigned int value)
    {
        u8(value >> 8 & 0xFF);
        u8(value & 0xFF);
    }
    // Two's complement in 16 bits, so -128 becomes 0xFF80.
    void i16(int value) { u16(static_cast<unsigned int>(value) & 0xFFFF); }
    void u32(std::uint32_t value)
    {
        u16(value >> 16);
        u16(value & 0xFFFF);
    }
    // For head's 64-bit date fields, high word first.
    void i64(std::int64_t value)
    {
        u32(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) >> 32));
        u32(static_cast<std::uint32_t>(value));
    }
    // Copies exactly four characters, so every tag must be four long, as "OS/2" is.
    void tag(const char* name)
    {
        for (int i = 0; i < 4; ++i)
            u8(static_cast<unsigned char>(name[i]));
    }
    void append(const std::vector<std::uint8_t>& bytes) { m_data.insert(m_data.end(), bytes.begin(), bytes.end()); }
    void padTo4()
    {
        while (m_data.size() % 4 != 0)
            u8(0);
    }
    // Overwrites four bytes already written, big-endian; offset + 4 must not exceed size().
    void setU32(std::size_t offset, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_data[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }

    std::size_t size() const { return m_data.size(); }
    const std::vector<std::uint8_t>& data() const { return m_data; }

private:
    std::vector<std::uint8_t> m_data;
};

/// The sum of the data as big-endian 32-bit words, the last one padded with zeros.
std::uint32_t checksum(const std::vector<std::uint8_t>& data)
{
    // Unsigned addition wraps modulo 2^32, as the sum requires; the bytes 01 02 03 04 05 sum to
    // 0x01020304 + 0x05000000 = 0x06020304.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < data.size(); i += 4)
    {
        std::uint32_t word = 0;
        for (std::size_t j = 0; j < 4; ++j)
            word = word << 8 | (i + j < data.size() ? data[i + j] : 0u);
        sum += word;
    }
    return sum;
}

// One glyph's outline with its bounds and point count; the bounds feed head, hhea and hmtx, and
// the count feeds the glyf flags and maxp.
struct Glyph
{
    std::vector<Contour> contours;  ///< In font units.
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // Total points over all contours.
    std::size_t points = 0;
};

Glyph makeGlyph(const std::vector<std::string>& rows)
{
    Glyph glyph;
    // Contours arrive in pixel coordinates, with the baseline placed rowsAboveBaseline rows down,
    // and are scaled below.
    glyph.contours = GlyphOutline::trace(rows, PixelGlyphs::rowsAboveBaseline);
    // Sentinels, so that the first point sets each bound.
    glyph.xMin = glyph.yMin = std::numeric_limits<int>::max();
    glyph.xMax = glyph.yMax = std::numeric_limits<int>::min();
    for (Contour& contour : glyph.contours)
        for (Point& point : contour)
        {
            // A pixel corner at (2, 3), for example, becomes (256, 384).
            point = {point.x * unitsPerPixel, point.y * unitsPerPixel};
            glyph.xMin = std::min(glyph.xMin, point.x);
            glyph.yMin = std::min(glyph.yMin, point.y);
            glyph.xMax = std::max(glyph.xMax, point.x);
            glyph.yMax = std::max(glyph.yMax, point.y);
            ++glyph.points;
        }
    // A blank glyph keeps zero bounds instead of the sentinels, which would not fit the 16-bit
    // fields of hmtx and head.
    if (glyph.points == 0)
        glyph.xMin = glyph.yMin = glyph.xMax = glyph.yMax = 0;
    return glyph;
}

/// Glyph 0 is the box shown for characters the font lacks; glyph 1 + c - first is character c.
std::vector<Glyph> makeGlyphs()
{
    // The missing-character glyph, a hollow box five pixels wide and seven high.
    std::vector<Glyph> glyphs{makeGlyph({"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####"})};
    // The order matters: cmap maps character c to glyph 1 + c - first, so glyphs must follow first
    // to last with none skipped.
    for (char c = PixelGlyphs::first; c <= PixelGlyphs::last; ++c)
        glyphs.push_back(makeGlyph(PixelGlyphs::rows(c)));
    return glyphs;
}

/// A simple glyph: contours of on-curve points, coordinates as 16-bit deltas, no instructions.
std::vector<std::uint8_t> glyphData(const Glyph& glyph)
{
    Bytes out;
    // An empty glyph takes no bytes, so its loca offset equals the next glyph's.
    if (glyph.contours.empty())
        return out.data();
    // The contour count, then the bounding box.
    out.i16(static_cast<int>(glyph.contours.size()));
    out.i16(glyph.xMin);
    out.i16(glyph.yMin);
    out.i16(glyph.xMax);
    out.i16(glyph.yMax);
    // endPtsOfContours holds cumulative last-point indices: contours of 4 and 6 points give 3 and
    // 9.
    std::size_t end = 0;
    for (const Contour& contour : glyph.contours)
    {
        end += contour.size();
        out.u16(static_cast<unsigned int>(end - 1));
    }
    // Zero bytes of instructions.
    out.u16(0);
    constexpr unsigned int onCurve = 0x01;
    // One flag per point, all on-curve and with no repeat compression, because every edge is
    // straight.
    for (std::size_t i = 0; i < glyph.points; ++i)
        out.u8(onCurve);
    // Deltas run from point to point across contour boundaries, starting at (0, 0); the y pass
    // also starts from 0, because the x pass never changes previous.y.
    Point previous{0, 0};
    for (const Contour& contour : glyph.contours)
        for (const Point& point : contour)
        {
            out.i16(point.x - previous.x);
            previous.x = point.x;
        }
    for (const Contour& contour : glyph.contours)
        for (const Point& point : contour)
        {
            out.i16(point.y - previous.y);
            previous.y = point.y;
        }
    // Keeps every glyph at a 4-byte offset within glyf.
    out.padTo4();
    return out.data();
}

// A table's four-character tag and its bytes, before placement.
struct Table
{
    const char* tag;
    std::vector<std::uint8_t> data;
};

std::vector<std::uint8_t> headTable(const std::vector<Glyph>& glyphs)
{
    Bytes out;
    // Table version 1.0 in 16.16 fixed point.
    out.u32(0x00010000);
    out.u32(0x00010000);  // font revision 1.0
    out.u32(0);           // checkSumAdjustment, set once the whole file is known
    out.u32(0x5F0F3CF5);
    out.u16(0x0009);      // baseline at y = 0, integer scaling
    out.u16(unitsPerEm);
    // The created and modified dates carry the same value.
    out.i64(fixedDate);
    out.i64(fixedDate);
    // Starting at 0 keeps the origin inside the font-wide box, and the zero bounds of blank glyphs
    // leave it unchanged.
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (const Glyph& glyph : glyphs)
    {
        xMin = std::min(xMin, glyph.xMin);
        yMin = std::min(yMin, glyph.yMin);
        xMax = std::max(xMax, glyph.xMax);
        yMax = std::max(yMax, glyph.yMax);
    }
    out.i16(xMin);
    out.i16(yMin);
    out.i16(xMax);
    out.i16(yMax);
    out.u16(0);  // macStyle: regular
    out.u16(8);  // smallest readable size in pixels
    // Direction hint, then index-to-loc format 1, which must match the 32-bit entries that
    // fontFile writes into loca, then glyph data format 0.
    out.i16(2);
    out.i16(1);  // long loca offsets
    out.i16(0);
    return out.data();
}

std::vector<std::uint8_t> hheaTable(const std::vector<Glyph>& glyphs)
{
    // Blank glyphs are skipped so that their zero bounds do not count; minRight starts at the full
    // advance.
    int minLeft = 0, minRight = advance, maxExtent = 0;
    for (const Glyph& glyph : glyphs)
        if (!glyph.contours.empty())
        {
            minLeft = std::min(minLeft, glyph.xMin);
            minRight = std::min(minRight, advance - glyph.xMax);
            maxExtent = std::max(maxExtent, glyph.xMax);
        }
    Bytes out;
    // Version 1.0, then ascent, descent and a zero line gap.
    out.u32(0x00010000);
    out.i16(ascender);
    out.i16(descender);
    out.i16(0);
    // advanceWidthMax, the single advance every glyph shares.
    out.u16(advance);
    out.i16(minLeft);
    out.i16(minRight);
    out.i16(maxExtent);
    out.i16(1);  // upright caret
    // Caret run and offset, four reserved words, and metric data format 0.
    out.i16(0);
    out.i16(0);
    for (int i = 0; i < 4; ++i)
        out.i16(0);
    out.i16(0);
    // numberOfHMetrics: hmtx holds a full entry for every glyph.
    out.u16(static_cast<unsigned int>(glyphs.size()));
    return out.data();
}

std::vector<std::uint8_t> maxpTable(const std::vector<Glyph>& glyphs)
{
    // maxp 1.0 needs the largest point and contour counts of any glyph.
    std::size_t maxPoints = 0, maxContours = 0;
    for (const Glyph& glyph : glyphs)
    {
        maxPoints = std::max(maxPoints, glyph.points);
        maxContours = std::max(maxContours, glyph.contours.size());
    }
    Bytes out;
    out.u32(0x00010000);
    out.u16(static_cast<unsigned int>(glyphs.size()));
    out.u16(static_cast<unsigned int>(maxPoints));
    out.u16(static_cast<unsigned int>(maxContours));
    out.u16(0);  // no composite glyphs
    out.u16(0);
    out.u16(1);  // no twilight zone: there are no instructions
    // The remaining limits stay zero: no twilight points, storage, functions, instruction
    // definitions, stack, instruction bytes or components.
    for (int i = 0; i < 8; ++i)
        out.u16(0);
    return out.data();
}

std::vector<std::uint8_t> os2Table()
{
    Bytes out;
    // Table version 4.
    out.u16(4);
    out.i16(advance);  // every glyph is as wide as every other
    out.u16(400);      // regular weight
    out.u16(5);        // normal width
    out.u16(0);        // installable, no embedding restrictions
    // Sub- and superscripts at two thirds of an em, 682 units; each pass of the loop writes x
    // size, y size, x offset and y offset, the second with a y offset of four pixels.
    const int scriptSize = unitsPerEm * 2 / 3;
    for (int offsetY : {-unitsPerPixel, 4 * unitsPerPixel})
    {
        out.i16(scriptSize);
        out.i16(scriptSize);
        out.i16(0);
        out.i16(offsetY);
    }
    out.i16(unitsPerPixel);          // strikeout: one pixel thick
    // Strikeout position three pixels above the baseline.
    out.i16(3 * unitsPerPixel);
    out.i16(0);                      // no family class
    for (int i = 0; i < 10; ++i)     // PANOSE: any
        out.u8(0);
    // Only bit 0 is set.
    out.u32(1);                      // Unicode range: Basic Latin
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.tag("VLMR");
    out.u16(0x0040);                 // regular
    // The first and last character codes that cmap maps.
    out.u16(static_cast<unsigned char>(PixelGlyphs::first));
    out.u16(static_cast<unsigned char>(PixelGlyphs::last));
    // Typographic ascender, descender and zero line gap, then the Windows ascent and descent, both
    // positive, hence -descender.
    out.i16(ascender);
    out.i16(descender);
    out.i16(0);
    out.u16(ascender);
    out.u16(-descender);
    // Only bit 0 of the first code-page word is set.
    out.u32(1);                      // code page: Latin 1
    out.u32(0);
    out.i16(xHeight);
    out.i16(capHeight);
    // Default character glyph 0 (the box), break character space, and a context of one character.
    out.u16(0);
    out.u16(' ');
    out.u16(1);
    return out.data();
}

// Each glyph gets the shared advance and a left side bearing equal to its xMin; the entry count
// must equal hhea's numberOfHMetrics.
std::vector<std::uint8_t> hmtxTable(const std::vector<Glyph>& glyphs)
{
    Bytes out;
    for (const Glyph& glyph : glyphs)
    {
        out.u16(advance);
        out.i16(glyph.xMin);
    }
    return out.data();
}

/// Character to glyph: one segment for the printable range, then the closing 0xFFFF segment.
std::vector<std::uint8_t> cmapTable()
{
    const unsigned int firstCode = static_cast<unsigned char>(PixelGlyphs::first);
    const unsigned int lastCode = static_cast<unsigned char>(PixelGlyphs::last);
    const unsigned int segments = 2;
    Bytes subtable;
    subtable.u16(4);
    // 16 header bytes, counting reservedPad, plus four arrays of two bytes per segment: 16 + 8 × 2
    // = 32.
    subtable.u16(16 + 8 * segments);
    subtable.u16(0);
    subtable.u16(2 * segments);
    subtable.u16(4);  // searchRange: 2 * the largest power of 2 <= segments
    // entrySelector is log2 of 2, which is 1, and rangeShift = 2 × segments - searchRange = 0.
    subtable.u16(1);
    subtable.u16(0);
    // The endCode array, reservedPad, then the startCode array.
    subtable.u16(lastCode);
    subtable.u16(0xFFFF);
    subtable.u16(0);
    subtable.u16(firstCode);
    subtable.u16(0xFFFF);
    // With a first code of 32, the delta is 65505, so code 32 maps to glyph 1 and code 33 to glyph
    // 2.
    subtable.u16((1u - firstCode) & 0xFFFF);  // glyph = code + delta (mod 65536)
    // The closing segment's delta of 1 maps 0xFFFF to glyph 0; both idRangeOffsets are 0, so the
    // delta alone decides.
    subtable.u16(1);
    subtable.u16(0);
    subtable.u16(0);

    Bytes out;
    // Version 0 and two encoding records, both pointing at offset 12 (a 4-byte header plus two
    // 8-byte records), where the one shared subtable sits.
    out.u16(0);
    out.u16(2);
    for (unsigned int platform : {0u, 3u})
    {
        out.u16(platform);
        out.u16(platform == 0 ? 3 : 1);  // Unicode BMP, Windows Unicode BMP
        out.u32(4 + 2 * 8);
    }
    out.append(subtable.data());
    return out.data();
}

std::vector<std::uint8_t> nameTable()
{
    struct Name
    {
        unsigned int id;
        std::string text;
    };
    const std::vector<Name> names{{0, "Made for the game Velmora by its asset generator."},
                                  {1, familyName},
                                  {2, "Regular"},
                                  {3, std::string(familyName) + " Regular 1.0"},
                                  {4, familyName},
                                  {5, "Version 1.0"},
                                  {6, "PixelEmulator-Regular"}};
    // Macintosh records in ASCII, then Windows records in UTF-16 big-endian.
    Bytes strings;
    Bytes records;
    for (unsigned int platform : {1u, 3u})
        for (const Name& name : names)
        {
            const std::size_t offset = strings.size();
            // A zero high byte before each character makes the Windows copy UTF-16 big-endian,
            // which holds only for ASCII text.
            for (char c : name.text)
            {
                if (platform == 3)
                    strings.u8(0);
                strings.u8(static_cast<unsigned char>(c));
            }
            // Platform, encoding, language (Mac Roman English 0, Windows US English 0x0409), name
            // ID, byte length and offset into string storage.
            records.u16(platform);
            records.u16(platform == 1 ? 0 : 1);
            records.u16(platform == 1 ? 0 : 0x0409);
            records.u16(name.id);
            records.u16(static_cast<unsigned int>(strings.size() - offset));
            records.u16(static_cast<unsigned int>(offset));
        }
    Bytes out;
    out.u16(0);
    out.u16(static_cast<unsigned int>(2 * names.size()));
    // String storage starts after the 6-byte header and the 12-byte records: 14 records give 6 +
    // 168 = 174.
    out.u16(static_cast<unsigned int>(6 + records.size()));
    out.append(records.data());
    out.append(strings.data());
    return out.data();
}

std::vector<std::uint8_t> postTable()
{
    Bytes out;
    out.u32(0x00030000);  // no glyph names
    out.u32(0);
    // Underline half the descender below the baseline, one pixel thick.
    out.i16(descender / 2);
    out.i16(unitsPerPixel);
    out.u32(1);           // monospaced
    // The four memory-usage hints are left at zero.
    for (int i = 0; i < 4; ++i)
        out.u32(0);
    return out.data();
}

/// The sfnt file: table directory, then the tables, sorted by tag, each on a 4-byte boundary.
std::vector<std::uint8_t> assemble(std::vector<Table> tables)
{
    // Tags compare byte by byte, so "OS/2" sorts before the lowercase tags.
    std::sort(tables.begin(), tables.end(),
              [](const Table& a, const Table& b) { return std::string(a.tag, 4) < std::string(b.tag, 4); });
    // The largest power of two not above the table count; for 10 tables that is 8 with log 3,
    // giving searchRange 128, entrySelector 3 and rangeShift 160 - 128 = 32.
    unsigned int power = 1, log = 0;
    while (power * 2 <= tables.size())
    {
        power *= 2;
        ++log;
    }
    Bytes out;
    out.u32(0x00010000);  // TrueType outlines
    out.u16(static_cast<unsigned int>(tables.size()));
    out.u16(power * 16);
    out.u16(log);
    out.u16(static_cast<unsigned int>(tables.size()) * 16 - power * 16);
    // Table data starts after the 12-byte header and 16 bytes per record, at 172 for 10 tables.
    std::size_t offset = 12 + 16 * tables.size();
    std::size_t headOffset = 0;
    for (const Table& table : tables)
    {
        out.tag(table.tag);
        // Each checksum is taken while head's checkSumAdjustment is still 0, before the patch
        // below.
        out.u32(checksum(table.data));
        out.u32(static_cast<std::uint32_t>(offset));
        out.u32(static_cast<std::uint32_t>(table.data.size()));
        if (std::string(table.tag, 4) == "head")
            headOffset = offset;
        // Advances by the padded length, matching padTo4 in the data loop below.
        offset += (table.data.size() + 3) / 4 * 4;
    }
    for (const Table& table : tables)
    {
        out.append(table.data);
        out.padTo4();
    }
    // The adjustment makes the whole file's checksum come out at the magic 0xB1B0AFBA.
    out.setU32(headOffset + 8, 0xB1B0AFBAu - checksum(out.data()));
    return out.data();
}
} // namespace

namespace FontTables
{
std::vector<std::uint8_t> fontFile()
{
    const std::vector<Glyph> glyphs = makeGlyphs();
    Bytes glyf;
    Bytes loca;
    for (const Glyph& glyph : glyphs)
    {
        // loca holds glyph count + 1 long offsets into glyf; entry i + 1 minus entry i is glyph
        // i's size.
        loca.u32(static_cast<std::uint32_t>(glyf.size()));
        glyf.append(glyphData(glyph));
    }
    loca.u32(static_cast<std::uint32_t>(glyf.size()));

    // The order here is free, because assemble sorts by tag.
    return assemble({{"OS/2", os2Table()},
                     {"cmap", cmapTable()},
                     {"glyf", glyf.data()},
                     {"head", headTable(glyphs)},
                     {"hhea", hheaTable(glyphs)},
                     {"hmtx", hmtxTable(glyphs)},
                     {"loca", loca.data()},
                     {"maxp", maxpTable(glyphs)},
                     {"name", nameTable()},
                     {"post", postTable()}});
}
} // namespace FontTables
