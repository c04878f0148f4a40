# Bakes art/ and gathers data/ beside the programs, laid out as they are once installed.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(WHISKERWAY_RESOURCES "${PROJECT_BINARY_DIR}/share/whiskerway")

add_custom_target(bake ALL
    COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/bake/bake.py" --out "${WHISKERWAY_RESOURCES}"
        --define "releaseBuild=$<IF:$<BOOL:${WHISKERWAY_RELEASE_BUILD}>,true,false>"
    COMMENT "Baking art and data"
    VERBATIM)
