#pragma once
// The case file record: 601 values in a fixed order.
//
// Every position holds the text or state of one control, or one global, always
// the same one. The windows bind their controls by this table, so the writer
// and the reader of a case agree on every position. Values fall into 25 blocks
// that a record holds whole or not at all: files of older editions are simply
// shorter and end after an earlier block.
#include <array>
#include <cstdint>
#include <span>

// What a position holds, and so how it is written.
enum class CaseFieldKind : uint8_t {
    Text,    // a text box's or combo box's text, or a text global: "quoted"
    Option,  // an option button's state: #TRUE# or #FALSE#
    Check,   // a check box's value: a bare 0, 1 or 2
    Number,  // a bare number (the worksheet print font sizes)
    Spare,   // always written as an empty text ("")
    // A choice the case is laid out or computed by, as a text: the chosen
    // item of a group of option buttons or menu items by its name
    // ("FParentOption"; the control names the group's items with blanks
    // between them), a check box of its own as "1" ticked or "0", the
    // worksheet's self-support reserve as its box shows it ("$ 1,329").
    // These positions were spare in earlier editions, whose files hold an
    // empty text there: the choice is then not kept.
    Choice,
    Empty,   // never assigned: nothing between the two commas
};

// The window a position's control lives on.
enum class CaseFieldWindow : uint8_t {
    None,          // spare and empty positions
    Form1,         // express window
    Form9,         // worksheet window
    Form12,        // financial declaration window (one box)
    Form13,        // claimant's income window
    Form14,        // other party's income window
    Form16,        // parenting-time window
    Form26,        // claimant's business income window
    Form27,        // other party's business income window
    ProgramState,  // globals: the worksheet print font, the imputation texts
};

struct CaseField {
    int16_t position;     // 1 to 601
    int8_t block;         // 1 to 25
    CaseFieldKind kind;
    CaseFieldWindow window;
    const char* control;  // control or global name; "" for spare and empty
    int8_t index;         // element of a control array; -1 for a single control
};

namespace CaseFileRecord {

inline constexpr int FieldCount = 601;
inline constexpr int BlockCount = 25;

// Number of values in each block, in file order.
inline constexpr std::array<int, BlockCount> BlockSizes{
    278, 2, 2, 51, 16, 4, 5, 5, 24, 2, 2, 3, 32, 3, 2, 8, 5, 13, 48, 4, 2, 44, 40, 4, 2};

// The record lengths a reader accepts: block 1 whole, then any number of
// further blocks whole, in order.
inline constexpr std::array<int, BlockCount> ValidLengths{
    278, 280, 282, 333, 349, 353, 358, 363, 387, 389, 391, 394, 426,
    429, 431, 439, 444, 457, 505, 509, 511, 555, 595, 599, 601};

// Whether a record of this many values is one a case file can hold.
constexpr bool IsValidLength(int count)
{
    for (int n : ValidLengths)
        if (n == count)
            return true;
    return false;
}

// A record without any of blocks 4 to 21 (278, 280 or 282 values) is the
// oldest layout: its incomes are kept only as the express window's monthly
// gross incomes.
constexpr bool IsOldLayout(int count)
{
    return count == 278 || count == 280 || count == 282;
}

// All 601 positions, position 1 first.
std::span<const CaseField, FieldCount> Fields();

// The position's description; positions outside 1 to 601 give a field with
// position 0 and kind Empty.
const CaseField& Field(int position);

}  // namespace CaseFileRecord
