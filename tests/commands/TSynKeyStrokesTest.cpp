/*
 * Tests the key table. Lookups need the exact shift state, and bind replaces or appends rows per
 * instance. No key and shift pair is bound twice, and some commands have fixed numbers and default
 * bindings.
 */
#include "editor/commands/TSynKeyStrokes.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace varlo;

namespace {

TEST(TSynKeyStrokes, FindMatchesKeyAndShiftStateExactly) {
    const TSynKeyStrokes keys;
    // A row with no command expects the stroke to be unbound.
    struct Row {
        int key;
        TShiftState shift;
        std::optional<EditorCommand> command;
    } rows[] = {
        {'Z', ssCtrl, ecUndo},
        {'Z', ssCtrl | ssShift, ecRedo},
        {'Z', ssCtrl | ssAlt, std::nullopt},
        {'Z', ssNone, std::nullopt},
        {'z', ssCtrl, std::nullopt}, // letters are their upper-case codes
        {vk::Return, ssCtrl, std::nullopt},
        {vk::Enter, ssShift, ecLineBreak},
        {'5', ssCtrl, EditorCommand(ecGotoMarker0 + 5)},
        {'5', ssCtrl | ssShift, EditorCommand(ecSetMarker0 + 5)},
    };
    // The failure message prints key and shift as numbers to name the row.
    for (const Row& r : rows)
        EXPECT_EQ(keys.find(r.key, r.shift), r.command) << r.key << " " << int(r.shift);
}

TEST(TSynKeyStrokes, BindRebindsAHeldStrokeAndAddsANewOne) {
    TSynKeyStrokes keys;
    const std::size_t rows = keys.rows().size();
    // Binding a stroke already in the table replaces its command in place, so the row count stays
    // the same and Ctrl+Shift+Z still redoes.
    keys.bind(ecSelectAll, 'Z', ssCtrl);
    EXPECT_EQ(keys.find('Z', ssCtrl), ecSelectAll);
    EXPECT_EQ(keys.find('Z', ssCtrl | ssShift), ecRedo);
    EXPECT_EQ(keys.rows().size(), rows);

    // A stroke not yet held adds exactly one row.
    keys.bind(ecUndo, 'Q', ssCtrl | ssAlt);
    EXPECT_EQ(keys.find('Q', ssCtrl | ssAlt), ecUndo);
    EXPECT_EQ(keys.rows().size(), rows + 1);
    // Another editor's table keeps its own bindings.
    EXPECT_EQ(TSynKeyStrokes().find('Z', ssCtrl), ecUndo);
}

constexpr TShiftState C = ssCtrl;
constexpr TShiftState S = ssShift;
constexpr TShiftState SC = ssShift | ssCtrl;

TEST(KeyTable, EveryStrokeBoundOnce) {
    TSynKeyStrokes keys;
    std::set<std::pair<int, int>> seen;
    // set::insert returns false for a pair seen before, which flags a duplicate stroke.
    for (const auto& r : keys.rows())
        EXPECT_TRUE(seen.insert({r.key, r.shift}).second)
            << "key " << r.key << " shift " << int(r.shift);
}

TEST(KeyTable, StoredValuesAndRows) {
    // The identifiers' numbers are their stored form.
    EXPECT_EQ(ecSelLeft, 101);
    EXPECT_EQ(ecSelEditorBottom, 116);
    // Marker commands are consecutive, so the set command for marker 9 is number 360, as bound to
    // Ctrl+Shift+9 below.
    EXPECT_EQ(ecSetMarker0 + 9, 360);
    EXPECT_EQ(ecGotoMarker0 + 9, ecGotoMarker9);
    TSynKeyStrokes keys;
    const struct {
        int key;
        TShiftState shift;
        EditorCommand command;
    } rows[] = {
        {'N', ssCtrl, ecInsertLine},     {'N', SC, ecNormalSelect},
        {'9', SC, EditorCommand(360)},   {'0', C, ecGotoMarker0},
        {vk::Backspace, ssAlt, ecUndo},  {vk::Backspace, ssShift | ssAlt, ecRedo},
        {vk::Insert, S, ecPaste},        {vk::Delete, S, ecCut},
        {vk::Up, C, ecScrollUp},         {vk::PageDown, SC, ecSelPageBottom},
        {vk::F1, ssNone, ecContextHelp}, {'Z', SC, ecRedo},
    };
    for (const auto& r : rows)
        EXPECT_EQ(keys.find(r.key, r.shift), r.command) << r.key;
    // Strokes without a row give no command rather than a near match.
    EXPECT_FALSE(keys.find(vk::Up, SC).has_value());
    EXPECT_FALSE(keys.find(vk::Delete, C).has_value());
}

} // namespace
