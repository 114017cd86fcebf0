#include "editing/FileListColumns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace varlo {

namespace {

// The file system model's columns.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

QVariant FileListColumns::data(const QModelIndex& index, int role) const {
    QVariant shown = QIdentityProxyModel::data(index, role);
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files ||
        (index.column() != kSizeColumn && index.column() != kDateColumn) ||
        shown.toString().isEmpty()) // a folder has no size
        return shown;
    const QFileInfo info = files->fileInfo(mapToSource(index));
    const QLocale locale; // the program's default, not the system's
    if (index.column() == kSizeColumn)
        return locale.formattedDataSize(info.size());
    return locale.toString(info.lastModified(), QLocale::ShortFormat);
}

} // namespace varlo
