# Precompiled Qt headers: nearly every unit includes the same Qt headers, and parsing them
# again in each unit was most of a clean build's work before the code generation.
#
# Two headers are compiled, each once and by the lowest target that can see all its Qt
# modules; the targets above it reuse that file (their flags match; the Qt module macros
# that differ between them, QT_SQL_LIB and the like, are not read by these headers):
#   tempulin_platform   Qt Core and Gui   -> tempulin_common, tempulin_core, tempulin_reportpdf
#   tempulin_controls   and Qt Widgets    -> tempulin_platform_qt, the window code (tempulin_*_ui),
#                                            tempulin_app and the tests (tests/CMakeLists.txt)
# <QTest> stays out: Qt defines QT_TESTCASE_BUILDDIR and QT_TESTCASE_SOURCEDIR as each test's
# own folders, and the compiler refuses a precompiled header made under other values of them.
# Sources keep including what they use: a unit must still compile without these headers
# (-DTEMPULIN_PRECOMPILED_HEADERS=OFF builds without them).
#
# ccache hits on a unit built with a precompiled header only when it is told to trust the
# header's macros and times; the compiler launcher in the top CMakeLists.txt sets that.

option(TEMPULIN_PRECOMPILED_HEADERS "Compile the Qt headers every unit includes once per layer" ON)

set(TEMPULIN_PCH_CORE
  <algorithm> <functional> <memory> <optional> <utility> <vector>
  <QByteArray> <QColor> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo>
  <QFont> <QHash> <QImage> <QList> <QObject> <QPainter> <QRegularExpression> <QString>
  <QStringList> <QVariant>)

set(TEMPULIN_PCH_WIDGETS ${TEMPULIN_PCH_CORE}
  <QAccessible> <QApplication> <QComboBox> <QDateEdit> <QDialog> <QEvent> <QHBoxLayout>
  <QHeaderView> <QIcon> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent> <QPaintEvent>
  <QPlainTextEdit> <QPointer> <QStyledItemDelegate> <QTimer> <QTreeWidget> <QVBoxLayout>
  <QWidget>)

# tempulin_precompile_headers(<owner> <header list variable> [<reusing target> ...])
function(tempulin_precompile_headers owner headers)
  if(NOT TEMPULIN_PRECOMPILED_HEADERS)
    return()
  endif()
  target_precompile_headers(${owner} PRIVATE ${${headers}})
  tempulin_reuse_precompiled_headers(${owner} ${ARGN})
endfunction()

# tempulin_reuse_precompiled_headers(<owner> <target> ...)
function(tempulin_reuse_precompiled_headers owner)
  if(NOT TEMPULIN_PRECOMPILED_HEADERS)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endforeach()
endfunction()
