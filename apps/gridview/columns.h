// The typed columns: how a cell of each kind answers the grid's TBN_GETCELL, and how its value
// is edited.
//
//   number      right-aligned, on the colour of a button face
//   text        as it is
//   date        TB_DATETOSTRING's "05-Jan-1996"; edited as MM/DD/YYYY through the mask
//               "nn/nn/nnnn" with the grey prompt "mm/dd/yyyy"
//   amount      TB_CURRENCYTOSTRING's "$ 1,234.50" with grouping, right-aligned, red below 0
//   check box   a crossed or an empty box, centred; toggled by the Space bar
//   icon        a bitmap at the cell's left, and its name
//   framed      centred in a raised frame ("Open") or a sunken one
//   level       on a colour of its own ("High" red, "Low" green)
#pragma once

#include "gridview/grid_module.h"
#include "gridview/icons.h"
#include "gridview/table_model.h"

#include "gr1620.h"

#include <optional>
#include <string>
#include <string_view>

namespace gridview {

// What the answers need beside the value: the formatting exports, the far strings they take,
// and the icons.
struct CellContext {
    const GridExports& grid;
    LPCSTR date_separator;
    LPCSTR currency_symbol;
    const Icons& icons;
};

// Fills the block's answer for a cell of `kind` showing `value`. `edited` marks a value the user
// typed, shown in its own colour.
void AnswerCell(TBNOTIFY& nb, ColumnKind kind, const std::string& value, bool edited,
                const CellContext& context);

// The text of a cell, cut to the library's text buffer when longer.
void SetCellText(TBNOTIFY& nb, std::string_view text);

// How a cell of a kind is edited: the edit's mask and prompt; nothing for a kind that is not
// edited by typing. An edit starts with the cell's value as the model writes it, so a text's
// mask has room for the value and more: a multiple of 40 characters, at most 240 (the edit
// window gives back at most 249).
struct EditRule {
    std::string mask;
    std::string prompt;
};
std::optional<EditRule> EditRuleOf(ColumnKind kind, const std::string& value);

// The value an edit's text gives, in the kind's format; nothing when the text is not one (a
// date of the 31st of February).
std::optional<std::string> ValueOfEdit(ColumnKind kind, std::string_view text);

} // namespace gridview
