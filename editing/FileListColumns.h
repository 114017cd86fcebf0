#pragma once

// The file dialogs' list with its size and date columns in the program's language: Qt formats
// them in the system's locale, which may be any, while the rest of the dialog is Russian. The
// other columns and every other role pass through unchanged.

#include <QIdentityProxyModel>

namespace varlo {

class FileListColumns final : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace varlo
