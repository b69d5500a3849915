# Checks ombrel_readme_paths and ombrel_readme_missing_paths on a scratch tree and a document
# that names paths in code spans, indented and fenced code blocks, beside what is not a path
# (include spellings, build trees, addresses, variables, prose).
# Run with cmake -DWORK_DIR=<scratch folder> -P ReadmePathsTest.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/../OmbrelReadmePaths.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ScratchFolder.cmake)

set(root ${WORK_DIR}/readme-paths-test)
file(REMOVE_RECURSE ${root})
foreach(file src/app/Main.cpp scripts/run.sh qml/tests/tst_Fader.qml .ci/run qml.qrc
        build-tests/src/ombrel)
    file(WRITE ${root}/${file} "")
endforeach()

file(WRITE ${root}/README.md [=[
# A tree

Prose about src/gone/ and scripts/prose.sh is not checked; `src/app/` and `scripts/run.sh`
are, with `qml/tests/tst_*.qml` (a pattern) and `.ci/run`. A span of several words:
`scripts/run.sh --all src/moved/Thing.h`, and one ending a sentence: `qml/gone.qml`.
Includes are spelled `"src/app/Include.h"`, `<scripts/Header.h>` or `app/Main.cpp`; the
build makes `build-tests/src/ombrel`; `$HOME/src/x`, `http://127.0.0.1/src/` and
`OMBREL_X=src/app/` (a value is a path) are the rest; `qml.qrc` has no folder.

    scripts/run.sh --flag=qml/tests/none/ "src/app/Main.cpp" (cd src/app && ./scripts/missing.sh)
    build-tests/src/ombrel; ls qml/tests/tst_*.js

```
scripts/fenced.sh
```
Not code: scripts/after.sh
]=])

ombrel_readme_paths(paths ${root}/README.md ${root})
set(expected src/app/ scripts/run.sh qml/tests/tst_*.qml .ci/run src/moved/Thing.h qml/gone.qml
    qml/tests/none/ src/app/Main.cpp src/app scripts/missing.sh qml/tests/tst_*.js scripts/fenced.sh)
if(NOT paths STREQUAL expected)
    message(FATAL_ERROR "paths:\n  ${paths}\nexpected:\n  ${expected}")
endif()

ombrel_readme_missing_paths(missing ${root}/README.md ${root})
set(expected src/moved/Thing.h qml/gone.qml qml/tests/none/ scripts/missing.sh qml/tests/tst_*.js
    scripts/fenced.sh)
if(NOT missing STREQUAL expected)
    message(FATAL_ERROR "missing paths:\n  ${missing}\nexpected:\n  ${expected}")
endif()
file(REMOVE_RECURSE ${root})
file(REMOVE_RECURSE ${WORK_DIR})
