/*
 * Walks a TrueType file's tables along the paths the rasteriser takes and refuses the file when an
 * offset, count or nesting would lead it astray. The order in Run matters: CheckDirectory shows
 * that the tables lie inside the file, which later reads rely on, and CheckMetrics sets the glyph
 * count and offset width that the outline checks need. Within a table, Table::Has is asked before
 * bytes are read. The first failure leaves its message in why_ and ends the run.
 */
#include "app/render/FontFileCheck.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace app {

namespace {

// A compound glyph nests its parts no deeper than this, and no glyph adds
// up to more points than this once its parts are laid in: beyond either the
// rasteriser's recursion or its vertex buffers grow without bound.
constexpr int kMaxCompoundDepth = 16;
// A simple glyph's last point index has 16 bits, so on its own it reaches at most 65535 + 1 =
// 65536 points and still passes; only compounds can exceed this.
constexpr uint64_t kMaxGlyphPoints = 1 << 16;

// Compound glyph component flags.
constexpr uint16_t kArgsAreWords = 1 << 0, kArgsAreXy = 1 << 1, kHasScale = 1 << 3, kMoreComponents = 1 << 5,
                   kHasXyScale = 1 << 6, kHasTwoByTwo = 1 << 7;
// Simple glyph point flags.
constexpr uint8_t kXShort = 1 << 1, kYShort = 1 << 2, kRepeat = 1 << 3, kXSame = 1 << 4, kYSame = 1 << 5;

// A table: where it starts in the file and how long it is.
struct Table {
    // Size 0 stands for a missing table, so an empty one counts as missing too. Has compares n
    // with what is left after the offset instead of adding the two, which could wrap: in a table
    // of 100 bytes, 20 bytes from offset 90 fail because 20 > 10.
    size_t at = 0, size = 0;
    explicit operator bool() const { return size > 0; }
    // Whether `n` bytes from `offset` (from the table's start) lie inside it.
    bool Has(uint64_t offset, uint64_t n) const { return offset <= size && n <= size - offset; }
};

// Serves one run over one file. It refers to the caller's bytes and string, so it must not outlive
// them; the plain members start empty and are filled by earlier checks for later ones.
class FontCheck {
  public:
    FontCheck(std::span<const uint8_t> b, std::string& why) : b_(b), why_(why) {}
    bool Run();

  private:
    // Returns false so that a check can record its reason and leave in one statement.
    bool Fail(const std::string& reason) {
        why_ = reason;
        return false;
    }
    // Font numbers are stored high byte first: 0x01 0x2C is 300. These readers test no bounds, so
    // the caller must have shown that the bytes exist.
    uint16_t U16(size_t at) const { return uint16_t(b_[at] << 8 | b_[at + 1]); }
    int16_t S16(size_t at) const { return int16_t(U16(at)); }
    uint32_t U32(size_t at) const { return uint32_t(U16(at)) << 16 | U16(at + 2); }
    Table Find(const char* tag) const;

    bool CheckDirectory();
    bool CheckMetrics();
    bool CheckOutlines();
    bool CheckGlyph(int glyph, std::vector<int>& parts, uint64_t& points);
    bool CheckCompounds(const std::vector<std::vector<int>>& parts, const std::vector<uint64_t>& points);
    bool CheckCharacterMap();
    bool CheckCharacterSubtable(const Table& cmap, uint32_t offset);
    bool CheckKerning();
    bool CheckPositioning();
    bool CheckPairSubtable(const Table& gpos, uint64_t at);
    bool CheckCoverage(const Table& gpos, uint64_t at, uint64_t& lastIndex);
    bool CheckClasses(const Table& gpos, uint64_t at);

    std::span<const uint8_t> b_;
    std::string& why_;
    uint16_t tables_ = 0;
    int glyphs_ = 0;
    bool longOffsets_ = false;
    Table glyf_, loca_;
};

Table FontCheck::Find(const char* tag) const {
    // The rasteriser takes the first entry of a tag, as this does.
    for (size_t t = 0; t < tables_; ++t) {
        // Entries of 16 bytes follow the 12-byte header: tag, checksum, offset, length. Entry 2
        // starts at 12 + 32 = 44. CheckDirectory must have set tables_ and checked the directory's
        // length before Find is called.
        const size_t at = 12 + t * 16;
        if (std::memcmp(&b_[at], tag, 4) == 0) return {U32(at + 8), U32(at + 12)};
    }
    return {};
}

bool FontCheck::CheckDirectory() {
    if (b_.size() < 12) return Fail("shorter than a font's header");
    const uint32_t version = U32(0);
    if (version != 0x00010000 && version != 0x74727565 /* "true" */)
        return Fail("not a TrueType font (outlines in another format)");
    tables_ = U16(4);
    if (12 + uint64_t{tables_} * 16 > b_.size()) return Fail("its table directory runs past the end");
    for (size_t t = 0; t < tables_; ++t) {
        const size_t at = 12 + t * 16;
        // Summed in 64 bits: offset 0xFFFFFFF0 with length 0x20 would wrap to 0x10 in 32 bits and
        // pass.
        if (uint64_t{U32(at + 8)} + U32(at + 12) > b_.size())
            return Fail("table '" + std::string(reinterpret_cast<const char*>(&b_[at]), 4) +
                        "' runs past the end");
    }
    for (const char* needed : {"cmap", "head", "hhea", "hmtx", "loca", "glyf", "maxp"})
        if (!Find(needed)) return Fail(std::string("has no '") + needed + "' table");
    return true;
}

bool FontCheck::CheckMetrics() {
    const Table head = Find("head"), maxp = Find("maxp"), hhea = Find("hhea"), hmtx = Find("hmtx");
    if (!head.Has(0, 54)) return Fail("its 'head' table is short");
    const uint16_t locFormat = U16(head.at + 50);
    if (locFormat > 1) return Fail("its glyph index format is unknown");
    longOffsets_ = locFormat == 1;
    if (!maxp.Has(0, 6)) return Fail("its 'maxp' table is short");
    glyphs_ = U16(maxp.at + 4);
    if (glyphs_ == 0) return Fail("it has no glyphs");
    if (!hhea.Has(0, 36)) return Fail("its 'hhea' table is short");
    const int longMetrics = U16(hhea.at + 34);
    // Glyphs past the long metrics share the advance of the last long entry, so there has to be at
    // least one.
    if (longMetrics == 0 || longMetrics > glyphs_) return Fail("its metrics count is out of range");
    // A long entry is an advance and a bearing, 4 bytes; the remaining glyphs have a 2-byte
    // bearing only. 100 glyphs with 40 long entries need 160 + 120 = 280 bytes.
    if (!hmtx.Has(0, uint64_t{4} * longMetrics + uint64_t{2} * (glyphs_ - longMetrics)))
        return Fail("its 'hmtx' table is shorter than its glyphs need");
    return true;
}

// A glyph's outline as the rasteriser walks it: a simple glyph's contour
// ends, instructions, flags and coordinates, or a compound glyph's parts.
bool FontCheck::CheckGlyph(int glyph, std::vector<int>& parts, uint64_t& points) {
    // Short offsets are stored halved, so a stored 150 means byte 300.
    const auto entry = [&](int g) -> uint64_t {
        return longOffsets_ ? U32(loca_.at + size_t(g) * 4) : uint64_t{U16(loca_.at + size_t(g) * 2)} * 2;
    };
    // A glyph ends where the next one starts. Reading entry glyph + 1 is allowed for the last
    // glyph as well, since CheckOutlines asked for one entry more than there are glyphs.
    const uint64_t start = entry(glyph), end = entry(glyph + 1);
    if (start > end || end > glyf_.size)
        return Fail("glyph " + std::to_string(glyph) + " lies outside 'glyf'");
    // No outline, as for a space: it keeps 0 points and no parts.
    if (start == end) return true;
    // Within glyf_.size (checked above), so it fits a size_t on 32-bit builds such as the browser's.
    const Table g{size_t(glyf_.at + start), size_t(end - start)};
    const std::string name = "glyph " + std::to_string(glyph);
    if (!g.Has(0, 10)) return Fail(name + " is shorter than its header");
    // Positive for a simple glyph, negative for a compound one; zero passes with nothing more to
    // read.
    const int contours = S16(g.at);
    if (contours > 0) {
        const uint64_t ends = 10, instructionsAt = ends + 2 * uint64_t(contours);
        // Covers the contour ends too, as they lie before this offset. With 3 contours they fill
        // bytes 10 to 15 and the instruction length is at 16.
        if (!g.Has(instructionsAt, 2)) return Fail(name + " is cut in its contours");
        for (int c = 1; c < contours; ++c)
            if (U16(g.at + ends + 2 * c) <= U16(g.at + ends + 2 * (c - 1)))
                return Fail(name + " has contours out of order");
        // The last contour end is the index of the last point: ends of 3 and 7 make 8 points. The
        // rising order checked above makes it the highest.
        points = uint64_t{U16(g.at + instructionsAt - 2)} + 1;
        uint64_t at = instructionsAt + 2 + U16(g.at + instructionsAt);
        uint64_t xBytes = 0, yBytes = 0;
        // Flags are run-length coded and the coordinates come after all of them, so the loop adds
        // up how many x and y bytes must follow. A short-x flag with a repeat byte of 4 stands for
        // 5 points and 5 x bytes.
        for (uint64_t p = 0; p < points;) {
            if (!g.Has(at, 1)) return Fail(name + " is cut in its flags");
            const uint8_t flags = b_[g.at + at++];
            uint64_t count = 1;
            if (flags & kRepeat) {
                if (!g.Has(at, 1)) return Fail(name + " is cut in its flags");
                count += b_[g.at + at++];
            }
            // A run may go past the last point; the surplus needs no coordinates.
            count = std::min(count, points - p);
            // The short bit is tested first because with it the same bit gives only the sign.
            // Without it, same means no bytes at all and neither bit means a 2-byte delta.
            xBytes += count * ((flags & kXShort) ? 1 : (flags & kXSame) ? 0 : 2);
            yBytes += count * ((flags & kYShort) ? 1 : (flags & kYSame) ? 0 : 2);
            p += count;
        }
        if (!g.Has(at, xBytes + yBytes)) return Fail(name + " is cut in its coordinates");
    } else if (contours < 0) {
        uint64_t at = 10;
        // Set so that the first part is read; from then on the flags in the file decide. The
        // offset grows with each part, so a chain that does not stop runs into the end of the
        // glyph.
        uint16_t flags = kMoreComponents;
        while (flags & kMoreComponents) {
            if (!g.Has(at, 4)) return Fail(name + " is cut in its parts");
            flags = U16(g.at + at);
            // The rasteriser reads the part's index as signed.
            const int part = S16(g.at + at + 2);
            // The rasteriser places parts only by offset; matching points stops it on an assert.
            if (!(flags & kArgsAreXy)) return Fail(name + " places a part by matching points");
            if (part < 0 || part >= glyphs_) return Fail(name + " has a part that is no glyph");
            // Flags and index take 4 bytes, then come two arguments as words or bytes, then up to
            // 8 bytes of scale. Word arguments with separate x and y scales make 4 + 4 + 4 = 12.
            at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
            at += (flags & kHasScale) ? 2 : (flags & kHasXyScale) ? 4 : (flags & kHasTwoByTwo) ? 8 : 0;
            if (!g.Has(0, at)) return Fail(name + " is cut in its parts");
            // Kept even when repeated, so a part placed twice has its points counted twice.
            parts.push_back(part);
        }
    }
    return true;
}

// Parts must not lead back to their glyph, nest too deep or multiply into
// more points than any glyph has.
bool FontCheck::CheckCompounds(const std::vector<std::vector<int>>& parts,
                               const std::vector<uint64_t>& points) {
    // A depth-first walk with its own stack, so a long chain of parts cannot exhaust the call
    // stack. A finished glyph has its depth and total stored and is not walked again, which keeps
    // the work in step with the number of parts listed.
    std::vector<uint64_t> total(size_t(glyphs_), 0);
    std::vector<int> depth(size_t(glyphs_), -1);  // -1 not seen, -2 on the path being walked
    struct Step {
        int glyph;
        size_t next;
    };
    for (int root = 0; root < glyphs_; ++root) {
        // Already finished as a part of an earlier root.
        if (depth[size_t(root)] >= 0) continue;
        std::vector<Step> path{{root, 0}};
        depth[size_t(root)] = -2;
        while (!path.empty()) {
            Step& step = path.back();
            const std::vector<int>& of = parts[size_t(step.glyph)];
            if (step.next < of.size()) {
                // Moved on before going down, so the walk resumes with the following part when
                // this glyph is on top again.
                const int part = of[step.next++];
                // Still on the path, so the glyph has been reached through its own parts.
                if (depth[size_t(part)] == -2)
                    return Fail("glyph " + std::to_string(part) + " contains itself");
                if (depth[size_t(part)] == -1) {
                    depth[size_t(part)] = -2;
                    // This may move the path's storage and leave step dangling, so the loop starts
                    // over without touching it.
                    path.push_back({part, 0});
                }
                continue;
            }
            // Reached once the parts are all finished, so their depths and totals are final. A
            // simple glyph has depth 0; a compound that places an 8-point glyph twice gets depth 1
            // and 16 points.
            int deepest = 0;
            uint64_t sum = points[size_t(step.glyph)];
            for (const int part : of) {
                deepest = std::max(deepest, depth[size_t(part)] + 1);
                sum += total[size_t(part)];
            }
            if (deepest > kMaxCompoundDepth)
                return Fail("glyph " + std::to_string(step.glyph) + " nests too deep");
            if (sum > kMaxGlyphPoints)
                return Fail("glyph " + std::to_string(step.glyph) + " has too many points");
            depth[size_t(step.glyph)] = deepest;
            total[size_t(step.glyph)] = sum;
            path.pop_back();
        }
    }
    return true;
}

bool FontCheck::CheckOutlines() {
    glyf_ = Find("glyf");
    loca_ = Find("loca");
    // One entry more than there are glyphs, to end the last one: 100 glyphs with long offsets need
    // 404 bytes.
    if (!loca_.Has(0, (uint64_t(glyphs_) + 1) * (longOffsets_ ? 4 : 2)))
        return Fail("its 'loca' table is shorter than its glyphs need");
    std::vector<std::vector<int>> parts(static_cast<size_t>(glyphs_));
    std::vector<uint64_t> points(size_t(glyphs_), 0);
    // All glyphs are read before the compounds are walked, since a part may have a higher index
    // than the glyph that uses it.
    for (int g = 0; g < glyphs_; ++g)
        if (!CheckGlyph(g, parts[size_t(g)], points[size_t(g)])) return false;
    return CheckCompounds(parts, points);
}

bool FontCheck::CheckCharacterSubtable(const Table& cmap, uint32_t offset) {
    // An offset past the table gives size 0 and fails the next test, where a plain subtraction
    // would wrap to a huge size.
    const Table map{cmap.at + offset, offset < cmap.size ? cmap.size - offset : 0};
    if (!map.Has(0, 4)) return Fail("its character map lies outside 'cmap'");
    const uint16_t format = U16(map.at);
    if (format == 0) {
        if (!map.Has(0, U16(map.at + 2))) return Fail("its character map is cut");
    } else if (format == 6) {
        if (!map.Has(0, 10) || !map.Has(10, uint64_t{2} * U16(map.at + 8)))
            return Fail("its character map is cut");
    } else if (format == 12 || format == 13) {
        // The group count has 32 bits, so it is multiplied in 64 bits to keep a large one from
        // wrapping to a small size.
        if (!map.Has(0, 16) || !map.Has(16, uint64_t{12} * U32(map.at + 12)))
            return Fail("its character map is cut");
    } else if (format == 4) {
        if (!map.Has(0, 14)) return Fail("its character map is cut");
        const uint16_t segX2 = U16(map.at + 6), range = U16(map.at + 8), selector = U16(map.at + 10),
                       shift = U16(map.at + 12);
        // The search fields follow from the largest power of two within the segment count. For 5
        // segments segX2 is 10, power 4 and log 2, so range must be 8, selector 2 and shift 2.
        const int segments = segX2 / 2;
        int power = 1, log = 0;
        while (power * 2 <= segments) power *= 2, ++log;
        // The rasteriser's binary search trusts these to describe the segments.
        if (segX2 % 2 || segments == 0 || range != 2 * power || selector != log || shift != segX2 - range)
            return Fail("its character map's search fields do not match its segments");
        // The arrays are ends, 2 spare bytes, starts, deltas and range offsets. With 5 segments
        // they put the starts at 26 and the range offsets at 46.
        const uint64_t ends = 14, starts = ends + segX2 + 2, rangesAt = starts + 2 * uint64_t(segX2);
        if (!map.Has(rangesAt, segX2)) return Fail("its character map is cut");
        for (int s = 0; s < segments; ++s) {
            const uint16_t first = U16(map.at + starts + 2 * s), last = U16(map.at + ends + 2 * s);
            const uint16_t rangeOffset = U16(map.at + rangesAt + 2 * s);
            // With offset 0 the glyph comes from the delta alone, and a segment that ends before
            // it starts holds no characters, so neither reads the glyph array.
            if (rangeOffset == 0 || first > last) continue;
            // The offset counts from its own position in the file. A segment of 10 characters
            // needs 20 bytes there.
            if (!map.Has(rangesAt + 2 * s + rangeOffset, 2 * (uint64_t(last - first) + 1)))
                return Fail("its character map points outside itself");
        }
    } else {
        return Fail("its character map is of format " + std::to_string(format) + ", which is not read");
    }
    return true;
}

bool FontCheck::CheckCharacterMap() {
    const Table cmap = Find("cmap");
    if (!cmap.Has(0, 4) || !cmap.Has(4, uint64_t{8} * U16(cmap.at + 2)))
        return Fail("its 'cmap' table is cut");
    // The rasteriser uses the last Unicode map it finds.
    std::optional<uint32_t> chosen;
    for (size_t r = 0; r < U16(cmap.at + 2); ++r) {
        const size_t record = cmap.at + 4 + 8 * r;
        const uint16_t platform = U16(record), encoding = U16(record + 2);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) chosen = U32(record + 4);
    }
    if (!chosen) return Fail("it has no Unicode character map");
    // Only the chosen map is looked into; the others may be of any format.
    return CheckCharacterSubtable(cmap, *chosen);
}

bool FontCheck::CheckKerning() {
    const Table kern = Find("kern");
    // Kerning is optional, so a font without the table passes.
    if (!kern) return true;
    if (!kern.Has(0, 4)) return Fail("its 'kern' table is cut");
    if (U16(kern.at + 2) == 0) return true;
    if (!kern.Has(0, 12)) return Fail("its 'kern' table is cut");
    // The first subtable matters only as plain horizontal kerning. Its 6-byte pairs start at 18,
    // after the 4-byte table header and 14 bytes of subtable header.
    if (U16(kern.at + 8) == 1 && !kern.Has(18, uint64_t{6} * U16(kern.at + 10)))
        return Fail("its 'kern' pairs run past the table");
    return true;
}

// Returns in lastIndex one more than the highest coverage index, so it works as a count of pair
// sets. An unknown format leaves it at 0.
bool FontCheck::CheckCoverage(const Table& gpos, uint64_t at, uint64_t& lastIndex) {
    if (!gpos.Has(at, 4)) return Fail("its kerning coverage lies outside 'GPOS'");
    const uint16_t format = U16(gpos.at + at), count = U16(gpos.at + at + 2);
    lastIndex = 0;
    if (format == 1) {
        if (!gpos.Has(at + 4, uint64_t{2} * count)) return Fail("its kerning coverage is cut");
        lastIndex = count;
    } else if (format == 2) {
        if (!gpos.Has(at + 4, uint64_t{6} * count)) return Fail("its kerning coverage is cut");
        for (size_t r = 0; r < count; ++r) {
            const size_t range = gpos.at + at + 4 + 6 * r;
            // A range that starts at glyph 10, ends at 14 and has first index 3 covers indices 3
            // to 7, giving 3 + 14 - 10 + 1 = 8. Reversed ranges match nothing and are passed over.
            if (U16(range + 2) >= U16(range))
                lastIndex =
                    std::max<uint64_t>(lastIndex, uint64_t{U16(range + 4)} + U16(range + 2) - U16(range) + 1);
        }
    }
    return true;
}

// Format 1 lists a class for each glyph in a run, format 2 has 6-byte ranges. Other formats pass
// after the header test.
bool FontCheck::CheckClasses(const Table& gpos, uint64_t at) {
    if (!gpos.Has(at, 4)) return Fail("its kerning classes lie outside 'GPOS'");
    const uint16_t format = U16(gpos.at + at);
    if (format == 1 && !(gpos.Has(at, 6) && gpos.Has(at + 6, uint64_t{2} * U16(gpos.at + at + 4))))
        return Fail("its kerning classes are cut");
    if (format == 2 && !gpos.Has(at + 4, uint64_t{6} * U16(gpos.at + at + 2)))
        return Fail("its kerning classes are cut");
    return true;
}

// A pair adjustment subtable, read as the rasteriser reads it: only the
// layouts it understands go beyond the coverage.
bool FontCheck::CheckPairSubtable(const Table& gpos, uint64_t at) {
    if (!gpos.Has(at, 8)) return Fail("its kerning subtable lies outside 'GPOS'");
    uint64_t covered = 0;
    if (!CheckCoverage(gpos, at + U16(gpos.at + at + 2), covered)) return false;
    const uint16_t format = U16(gpos.at + at), value1 = U16(gpos.at + at + 4), value2 = U16(gpos.at + at + 6);
    // Value format 4 is an x advance alone. With any other pair of formats the rest of the
    // subtable is not read, so it is not checked.
    if (value1 != 4 || value2 != 0) return true;
    if (format == 1) {
        if (!gpos.Has(at, 10) || !gpos.Has(at + 10, 2 * covered))
            return Fail("its kerning pair sets are cut");
        // Every covered glyph's set is opened before its index is checked
        // against the count of sets; only a counted set is searched.
        const uint64_t sets = U16(gpos.at + at + 8);
        for (uint64_t s = 0; s < covered; ++s) {
            // Set offsets count from the start of the subtable. A counted set holds its own count
            // and then 4-byte records of second glyph and advance.
            const uint64_t set = at + U16(gpos.at + at + 10 + 2 * s);
            if (!gpos.Has(set, 2) || (s < sets && !gpos.Has(set + 2, uint64_t{4} * U16(gpos.at + set))))
                return Fail("its kerning pair set is cut");
        }
    } else if (format == 2) {
        if (!gpos.Has(at, 16)) return Fail("its kerning class subtable is cut");
        if (!CheckClasses(gpos, at + U16(gpos.at + at + 8)) ||
            !CheckClasses(gpos, at + U16(gpos.at + at + 10)))
            return false;
        // One 2-byte advance for each pair of classes: 3 first and 5 second classes need 30 bytes
        // after the 16-byte header.
        if (!gpos.Has(at + 16, uint64_t{2} * U16(gpos.at + at + 12) * U16(gpos.at + at + 14)))
            return Fail("its kerning class values run past 'GPOS'");
    }
    return true;
}

bool FontCheck::CheckPositioning() {
    const Table gpos = Find("GPOS");
    if (!gpos) return true;
    if (!gpos.Has(0, 10)) return Fail("its 'GPOS' table is cut");
    if (U16(gpos.at) != 1 || U16(gpos.at + 2) != 0) return true;  // a version the rasteriser skips
    const uint64_t list = U16(gpos.at + 8);
    if (!gpos.Has(list, 2) || !gpos.Has(list + 2, uint64_t{2} * U16(gpos.at + list)))
        return Fail("its 'GPOS' lookups are cut");
    for (size_t l = 0; l < U16(gpos.at + list); ++l) {
        // Offsets are nested: a lookup's counts from the lookup list, a subtable's from its
        // lookup, and coverage and classes from their subtable.
        const uint64_t lookup = list + U16(gpos.at + list + 2 + 2 * l);
        if (!gpos.Has(lookup, 6)) return Fail("a 'GPOS' lookup lies outside the table");
        if (U16(gpos.at + lookup) != 2) continue;  // only pair adjustments are read
        const uint16_t subtables = U16(gpos.at + lookup + 4);
        if (!gpos.Has(lookup + 6, uint64_t{2} * subtables)) return Fail("a 'GPOS' lookup is cut");
        for (size_t s = 0; s < subtables; ++s)
            if (!CheckPairSubtable(gpos, lookup + U16(gpos.at + lookup + 6 + 2 * s))) return false;
    }
    return true;
}

bool FontCheck::Run() {
    return CheckDirectory() && CheckMetrics() && CheckOutlines() && CheckCharacterMap() && CheckKerning() &&
           CheckPositioning();
}

}  // namespace

// On success why is left untouched; FontAtlas::Open relies on that to tell a refusal here from one
// by stb_truetype.
bool IsSoundFontFile(std::span<const uint8_t> ttf, std::string& why) {
    return FontCheck(ttf, why).Run();
}

}  // namespace app
