/*
 * Maps each ElementDialog value to a factory for its dialog class through a constant table
 * searched in order. Exists tells whether a value has a row, and Create makes a new dialog for it
 * with the given owner and editor source, or returns nullptr when the value has no row.
 */
#include "dialogs/ElementDialogs.h"

#include "dialogs/Muzon.h"
#include "dialogs/Spis.h"
#include "dialogs/Spisok_Select.h"
#include "dialogs/Ssilka.h"
#include "dialogs/TaB.h"
#include "dialogs/Text.h"
#include "dialogs/begSTR.h"

namespace ElementDialogs {

namespace {

using Make = ElementDialogFrame* (*)(QWidget*, ElementDialogFrame::EditorSource);

// One instantiation per dialog class gives a plain function pointer, so the table can be a
// constexpr array of rows.
template <class T> ElementDialogFrame* make(QWidget* owner, ElementDialogFrame::EditorSource e) {
    return new T(owner, std::move(e));
}

struct DialogRow {
    ElementDialog dialog;
    Make make;
};
constexpr DialogRow kDialogs[] = {
    {ElementDialog::Table, &make<TTable>}, {ElementDialog::Font, &make<TTekst>},
    {ElementDialog::List, &make<TSpisok>}, {ElementDialog::SelectList, &make<TSelect>},
    {ElementDialog::Link, &make<TSilka>},  {ElementDialog::Music, &make<TMuz>},
    {ElementDialog::Marquee, &make<Tbeg>},
};

// A linear search over the seven rows; with a duplicate value the earlier row wins.
const DialogRow* find(ElementDialog dialog) {
    for (const DialogRow& row : kDialogs)
        if (row.dialog == dialog)
            return &row;
    return nullptr;
}

} // namespace

bool Exists(ElementDialog dialog) {
    return find(dialog) != nullptr;
}

ElementDialogFrame* Create(ElementDialog dialog, QWidget* owner,
                           ElementDialogFrame::EditorSource editor) {
    const DialogRow* row = find(dialog);
    return row ? row->make(owner, std::move(editor)) : nullptr;
}

} // namespace ElementDialogs
