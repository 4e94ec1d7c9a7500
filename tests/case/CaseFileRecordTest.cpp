/*
 * Checks the table that ties each position of a case record to a block, a kind, a window, a
 * control name and an index. The tests share no state and can run in any order; they read the
 * static table through Fields() and Field() and open no window. Totals and sampled entries guard
 * single bindings, while the last two tests compare the table with itself: controls bound more
 * than once, and record lengths against block numbers.
 */
#include "case/CaseFileRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using W = CaseFieldWindow;
using K = CaseFieldKind;

}  // namespace

TEST(CaseFileRecord, SourcesAndKindsAddUp)
{
    std::map<W, int> byWindow;
    std::map<K, int> byKind;
    for (const CaseField& f : CaseFileRecord::Fields()) {
        ++byWindow[f.window];
        ++byKind[f.kind];
    }
    // The window counts add up to 555 of the 601 positions. The 46 left over match the 43 Spare
    // and 3 Empty ones below, so moving a field between windows means changing two counts here.
    EXPECT_EQ(byWindow[W::Form9], 249);
    EXPECT_EQ(byWindow[W::Form1], 74);
    EXPECT_EQ(byWindow[W::Form13], 55);
    EXPECT_EQ(byWindow[W::Form14], 55);
    EXPECT_EQ(byWindow[W::Form26], 42);
    EXPECT_EQ(byWindow[W::Form27], 42);
    EXPECT_EQ(byWindow[W::Form16], 28);
    EXPECT_EQ(byWindow[W::Form12], 1);
    EXPECT_EQ(byWindow[W::ProgramState], 9);
    EXPECT_EQ(byKind[K::Spare], 43);
    EXPECT_EQ(byKind[K::Choice], 10);
    EXPECT_EQ(byKind[K::Empty], 3);
    EXPECT_EQ(byKind[K::Number], 2);

    // Together with the count of 3 above, this fixes the whole set of Empty positions.
    for (int p : {20, 23, 259})
        EXPECT_EQ(CaseFileRecord::Field(p).kind, K::Empty) << p;
}

TEST(CaseFileRecord, PositionsBindTheirControls)
{
    struct Case {
        int position;
        int block;
        K kind;
        W window;
        std::string control;
        int index;
    };
    // Index -1 marks a control without an index; indexed ones count from 0. A Choice may name
    // several controls in one string, separated by spaces.
    const Case cases[] = {
        {1, 1, K::Text, W::Form1, "ClaimantName", -1},
        {7, 1, K::Option, W::Form1, "NoMinorOption", -1},
        {59, 1, K::Text, W::Form9, "a1f", 0},
        {219, 1, K::Text, W::Form9, "OFText", -1},
        {229, 1, K::Choice, W::Form1, "OptionTaxedToPayer OptionTaxedToPayee", -1},
        {230, 1, K::Choice, W::Form9, "NeedLimit", -1},
        {239, 1, K::Spare, W::None, "", -1},
        {252, 1, K::Spare, W::None, "", -1},
        {264, 1, K::Choice, W::Form1, "MParentOption FParentOption", -1},
        {268, 1, K::Choice, W::Form1, "Dont Curve Linear", -1},
        {269, 1, K::Choice, W::Form1, "SumDays SumDaysColorado SquaredDays", -1},
        {270, 1, K::Choice, W::Form1, "AutoCalc DontAutoCalc", -1},
        {271, 1, K::Choice, W::Form1, "ApplyMaintToCS", -1},
        {277, 1, K::Text, W::ProgramState, "WSPrintFont.Name", -1},
        {278, 1, K::Number, W::ProgramState, "WSPrintFont.Size", -1},
        {279, 2, K::Option, W::Form1, "ClaimMarried", -1},
        {281, 3, K::Spare, W::None, "", -1},
        {307, 4, K::Check, W::Form13, "ClaimEICCheck", -1},
        {325, 4, K::Text, W::Form1, "PayerDays", -1},
        {334, 5, K::Check, W::Form14, "PayerSecFamCheck", -1},
        {359, 8, K::Text, W::Form12, "d31", -1},
        {394, 12, K::Number, W::ProgramState, "WSPrintFontSize", -1},
        {399, 13, K::Option, W::Form9, "ProposedOption", 4},
        {445, 18, K::Check, W::Form9, "DeviationCheck", 8},
        {458, 19, K::Text, W::Form16, "ClaimDays", 0},
        {485, 19, K::Text, W::Form16, "PayerPerCent", 6},
        {490, 19, K::Option, W::Form1, "ClaimChild", 4},
        {511, 21, K::Text, W::ProgramState, "ImputeNotes", 4},
        {512, 22, K::Text, W::Form26, "AWages", 0},
        {513, 22, K::Text, W::Form27, "AWages", 0},
        {555, 22, K::Check, W::Form27, "DTrade", 1},
        {595, 23, K::Text, W::Form27, "BNot", 1},
        {600, 25, K::Check, W::Form13, "ClaimantAge65", -1},
        {601, 25, K::Check, W::Form14, "OtherAge65", -1},
    };
    for (const Case& c : cases) {
        const CaseField& f = CaseFileRecord::Field(c.position);
        EXPECT_EQ(f.position, c.position);
        EXPECT_EQ(f.block, c.block) << c.position;
        EXPECT_EQ(f.kind, c.kind) << c.position;
        EXPECT_EQ(f.window, c.window) << c.position;
        EXPECT_EQ(std::string(f.control), c.control) << c.position;
        EXPECT_EQ(f.index, c.index) << c.position;
    }
    // Positions count from 1. One outside the record, on either side, yields an entry whose
    // position is 0.
    EXPECT_EQ(CaseFileRecord::Field(0).position, 0);
    EXPECT_EQ(CaseFileRecord::Field(602).position, 0);
}

TEST(CaseFileRecord, OnlyTheEightWorksheetBoxesStandTwice)
{
    std::map<std::tuple<W, std::string, int>, std::vector<int>> seen;
    // Positions without a window have no control to tell them apart, so they would all fall under
    // one key and look like repeats.
    for (const CaseField& f : CaseFileRecord::Fields())
        if (f.window != W::None)
            seen[{f.window, f.control, f.index}].push_back(f.position);

    std::map<std::tuple<W, std::string, int>, std::vector<int>> repeated;
    for (const auto& [key, positions] : seen)
        if (positions.size() > 1)
            repeated[key] = positions;

    // The whole map is compared, so a new repeat fails just as a lost one does. The positions in
    // each list must also come in table order, as in 102, 116, 249.
    const std::map<std::tuple<W, std::string, int>, std::vector<int>> expected{
        {{W::Form9, "a14f", -1}, {79, 236}},
        {{W::Form9, "b14f", -1}, {80, 237}},
        {{W::Form9, "a14m", -1}, {102, 116, 249}},
        {{W::Form9, "b14m", -1}, {103, 117, 250}},
        {{W::Form9, "c14m", -1}, {104, 118}},
        {{W::Form9, "a20m4", -1}, {135, 263}},
        {{W::Form9, "a20f4", -1}, {168, 262}},
        {{W::Form9, "NAText", 3}, {194, 260}},
    };
    EXPECT_EQ(repeated, expected);
}

TEST(CaseFileRecord, ValidLengthsEndOnBlockBoundaries)
{
    for (int n : CaseFileRecord::ValidLengths)
        EXPECT_TRUE(CaseFileRecord::IsValidLength(n)) << n;
    // Mostly near misses: 277 stops one value short of block 1, 279 is one value into block 2, and
    // 602 is past the end.
    for (int n : {-1, 0, 1, 277, 279, 281, 283, 300, 332, 395, 425, 600, 602})
        EXPECT_FALSE(CaseFileRecord::IsValidLength(n)) << n;

    for (int n : {278, 280, 282})
        EXPECT_TRUE(CaseFileRecord::IsOldLayout(n)) << n;
    // 333 is a valid length, yet not an old layout; only the ends of the first three blocks, 278,
    // 280 and 282, are expected to count as old.
    for (int n : {277, 333, 601})
        EXPECT_FALSE(CaseFileRecord::IsOldLayout(n)) << n;

    // The last position of each block is a valid length, the next one is not.
    for (const CaseField& f : CaseFileRecord::Fields()) {
        // The test for the final position comes first, so Field() is not asked for 602. Position
        // 280 is in block 2 and 281 in block 3, so 280 ends a block; 279 does not.
        const bool lastOfBlock = f.position == CaseFileRecord::FieldCount
            || CaseFileRecord::Field(f.position + 1).block != f.block;
        // Equality checks both directions: a block end missing from the valid lengths fails, and
        // so does a valid length inside a block.
        EXPECT_EQ(CaseFileRecord::IsValidLength(f.position), lastOfBlock) << f.position;
    }
}
