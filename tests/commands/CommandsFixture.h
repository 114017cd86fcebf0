#pragma once

#include "editor/commands/EditorCommands.h"
#include "editor/commands/TSynKeyStrokes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The editor the command tests drive: a model with a clipboard, its command processor and the
// key table, with steps that press keys or type text.

namespace varlo::test {

// One user action: a key stroke looked up in the key table, or a run of typed characters.
struct Step {
    int key = 0;
    TShiftState shift = ssNone;
    std::string typed;
};
inline Step K(int key, TShiftState shift = ssNone) {
    return {key, shift, {}};
}
inline Step T(std::string s) {
    return {0, ssNone, std::move(s)};
}

class Editor {
public:
    explicit Editor(const std::vector<std::string>& lines, Position caret = {1, 1})
        : commands(model) {
        model.setClipboard(&clipboard);
        for (const auto& l : lines)
            model.addLine(l);
        model.setCaretAndSelection(caret, caret, caret);
    }
    void run(const Step& s) {
        if (!s.typed.empty()) {
            for (char ch : s.typed)
                commands.execute(ecChar, ch);
            return;
        }
        const auto command = keys.find(s.key, s.shift);
        ASSERT_TRUE(command.has_value()) << "no binding for key " << s.key;
        commands.execute(*command);
    }
    void run(const std::vector<Step>& steps) {
        for (const auto& s : steps)
            run(s);
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (int i = 0; i < model.lineCount(); ++i)
            out.push_back(model.line(i));
        return out;
    }

    EditorModel model;
    MemoryClipboard clipboard;
    EditorCommands commands;
    TSynKeyStrokes keys;
};

struct CommandCase {
    const char* name;
    std::vector<std::string> lines;
    Position caret;
    std::vector<Step> steps;
    std::vector<std::string> expectedLines;
    Position expectedCaret;
};

// Shift states of the key steps.
constexpr TShiftState C = ssCtrl;
constexpr TShiftState S = ssShift;
constexpr TShiftState SC = ssShift | ssCtrl;

// Runs a case and checks lines and caret, then that undoing everything gives the text back.
inline void checkCommandCase(const CommandCase& c) {
    Editor e(c.lines, c.caret);
    e.run(c.steps);
    EXPECT_EQ(e.lines(), c.expectedLines);
    EXPECT_EQ(e.model.caret().line, c.expectedCaret.line);
    EXPECT_EQ(e.model.caret().column, c.expectedCaret.column);
    // Every command leaves an undoable state: undoing everything gives the text back, byte
    // for byte (blanks that padded free space included).
    while (e.model.canUndo())
        e.model.undo();
    if (!c.lines.empty()) {
        EXPECT_EQ(e.lines(), c.lines);
    }
}

// The base of each file's table of cases, run by one parameterised test, each named after its
// row.
class CommandTable : public ::testing::TestWithParam<CommandCase> {};

inline std::string commandCaseName(const ::testing::TestParamInfo<CommandCase>& info) {
    return info.param.name;
}

} // namespace varlo::test
