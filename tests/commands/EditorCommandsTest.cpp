#include "tests/commands/CommandsFixture.h"

using namespace varlo;
using namespace varlo::test;

// The command processor as a whole: every command reaches one row of the tables.

namespace {

// The tables serve every command the keys reach, each from one row: a command left out of the
// tables would do nothing, one listed twice would run the later row only.
TEST(CommandTables, EveryBoundCommandHasOneRow) {
    const TSynKeyStrokes keys;
    for (const auto& row : keys.rows())
        EXPECT_EQ(EditorCommands::rowsFor(row.command), 1) << row.command;
    EXPECT_EQ(EditorCommands::rowsFor(ecGotoXY), 0); // it needs a position: gotoXY()
    EXPECT_EQ(EditorCommands::rowsFor(ecUserFirst), 0);
}

// A read-only editor refuses every edit and still moves the caret.
TEST(CommandTables, ReadOnlyRefusesEdits) {
    Editor e({"abc", "def"}, {1, 1});
    e.model.readOnly = true;
    e.run({K(vk::Right), T("x"), K(vk::Return), K(vk::Delete), K(vk::Tab), K('Y', ssCtrl)});
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"abc", "def"}));
    EXPECT_EQ(e.model.caret(), (Position{2, 1}));
    EXPECT_FALSE(e.model.canUndo());
}

TEST(CommandView, EmptyEditorCommandsAreHarmless) {
    const TSynKeyStrokes keys;
    for (const auto& row : keys.rows()) {
        Editor e({});
        e.commands.execute(row.command);
        EXPECT_LE(e.model.lineCount(), 2) << row.command;
    }
}

} // namespace
