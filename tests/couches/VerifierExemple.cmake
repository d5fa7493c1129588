# Runs VerifierCouches.cmake on the made-up build of exemple/ and requires it to fail with each
# of that build's faults, and with no other: its files that are right (engine/Juste.cpp, the
# windows' own table/Canevas.h beside Fenetre.cpp) must pass.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DLIENS=${EXEMPLE}/liens.txt -DRACINE=${EXEMPLE}
                        -DWIDGETS=${WIDGETS} -P ${VERIFIER}
                RESULT_VARIABLE code ERROR_VARIABLE sortie OUTPUT_QUIET)
if(code EQUAL 0)
    message(FATAL_ERROR "the check passed a build that has faults")
endif()
set(attendues
    "a library cycle: valdrime_engine -> valdrime_opponent -> valdrime_engine"
    "valdrime_engine links valdrime_opponent, a layer above it"
    "valdrime_core links Qt6::Widgets"
    "valdrime_table links Qt6::Widgets" # through core, and so on up
    "valdrime_engine links Qt6::Widgets"
    "valdrime_opponent links Qt6::Widgets"
    "valdrime_headless links Qt6::Widgets"
    "valdrime_sim (tools/sim) links valdrime_banc of tests/engine"
    "src/core/Fautif.h includes the widget header <QPushButton>"
    "src/engine/Appel.cpp includes \"opponent/Ordi.h\", but engine may use only table, core"
    "src/headless/TableVirtuelle.h includes \"table/Carte.h\", but headless may use only core"
    "src/opponent/Ordi.cpp includes \"table/Carte.h\" but valdrime_opponent does not link valdrime_table"
    "tests/engine/Banc.cpp includes \"opponent/Ordi.h\" but valdrime_banc does not link valdrime_opponent"
    "src/windows/Fenetre.h includes \"engine/Moteur.h\" but valdrime_windows links valdrime_engine privately"
    "tests/engine/Banc.h includes \"engine/Moteur.h\" but valdrime_banc links valdrime_engine privately"
    "valdrime_app links valdrime_engine but none of its files includes \"engine/...\""
    "valdrime_windows links valdrime_core publicly but none of its public headers includes \"core/...\"")
foreach(a IN LISTS attendues)
    string(FIND "${sortie}" "${a}" ou)
    if(ou LESS 0)
        message(FATAL_ERROR "not reported: ${a}\nreport:\n${sortie}")
    endif()
    string(REPLACE "${a}" "" sortie "${sortie}")
endforeach()
foreach(autre IN ITEMS " includes " " links ")
    string(FIND "${sortie}" "${autre}" ou)
    if(NOT ou LESS 0)
        message(FATAL_ERROR "reported more than the build's faults:\n${sortie}")
    endif()
endforeach()
