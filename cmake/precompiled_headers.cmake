# Precompiled headers for the instrumented suite: parsing the standard library, Qt Widgets and
# gtest is most of the time clang takes over a file there. The ordinary tree builds every file on
# its own includes, so a missing include still fails a build. Off under a compiler launcher too,
# since ccache caches a file built on a precompiled header only with sloppiness settings that
# belong to the user's own ccache configuration.
if(TRAINER_SANITIZE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(trainer_precompiled_headers_default ON)
else()
  set(trainer_precompiled_headers_default OFF)
endif()
option(TRAINER_PRECOMPILED_HEADERS "Precompile the heavy headers of each target"
       ${trainer_precompiled_headers_default})

set(TRAINER_STANDARD_HEADERS <algorithm> <filesystem> <functional> <memory> <optional>
    <stdexcept> <string> <string_view> <vector>)
set(TRAINER_QT_HEADERS <QColor> <QDialog> <QEvent> <QHBoxLayout> <QLabel> <QPainter> <QPointer>
    <QPushButton> <QScrollArea> <QString> <QTimer> <QVBoxLayout> <QWidget>)
set(TRAINER_TEST_HEADERS <gmock/gmock.h> <gtest/gtest.h>)

# Precompiles the named header sets (STANDARD, QT, TEST) for the target's own files.
function(trainer_precompiled_headers target)
  if(NOT TRAINER_PRECOMPILED_HEADERS)
    return()
  endif()
  set(headers)
  foreach(set IN LISTS ARGN)
    list(APPEND headers ${TRAINER_${set}_HEADERS})
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
