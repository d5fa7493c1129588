# Checks the layers of the build: cmake -DLIENS=<liens.txt> -DRACINE=<source folder>
# -DWIDGETS=<Qt's QtWidgets header folder> -P VerifierCouches.cmake
#
# The layers, lowest first: core, table, engine, opponent, windows, app; each may use the ones
# below it, and the headless table core alone. Each line of liens.txt is one target:
# name|folder|direct links|public links|source files (lists separated by commas; the folder is
# empty for an imported target). It checks that
#  - no project target is on a cycle of links;
#  - no layer links a layer above it, and the headless table links only core;
#  - Qt6::Widgets reaches none of core, table, engine, opponent or the headless table;
#  - nothing built from tools/sim or bench links a target of tests/;
#  - no file of src/core, src/table, src/engine, src/opponent or src/headless includes a header
#    of QtWidgets;
#  - no file of src/<layer> includes "<other layer>/..." of a layer its own may not use;
#  - every target, the tests', benchmarks' and tools' too, links directly each layer whose
#    headers its files include: an include served through a link of a link breaks unseen when
#    that link moves;
#  - a library that others link links publicly each layer its public headers include (a header
#    is public when a file of another target includes it), since whoever includes the header
#    includes theirs;
#  - a layer's library links no layer its files do not include, and publicly none that its
#    public headers do not include.
# A file in src/<layer> that no target lists counts as its layer's library's. Every fault found
# is printed, one line each, and the script then fails.

cmake_minimum_required(VERSION 3.25)

set(fautes)
macro(faute texte)
    list(APPEND fautes "${texte}")
endmacro()

# The graph: for each target, its folder, its direct and public links and its C++ files.
file(STRINGS ${LIENS} lignes)
set(cibles)
set(liees) # every target some project target links
foreach(ligne IN LISTS lignes)
    string(REPLACE "|" ";" champs "${ligne}")
    list(APPEND champs "" "" "" "")
    list(GET champs 0 c)
    list(GET champs 1 d)
    list(GET champs 2 l)
    list(GET champs 3 p)
    list(GET champs 4 s)
    string(REPLACE "," ";" l "${l}")
    string(REPLACE "," ";" p "${p}")
    string(REPLACE "," ";" s "${s}")
    list(FILTER s INCLUDE REGEX "\\.(h|hh|hpp|c|cc|cpp|cxx)$")
    list(APPEND cibles ${c})
    set(dossier_${c} "${d}")
    set(liens_${c} "${l}")
    set(publics_${c} "${p}")
    set(fichiers_${c} "${s}")
    foreach(f IN LISTS s)
        set(listee_${f} TRUE)
    endforeach()
    if(d)
        list(APPEND liees ${l})
    endif()
endforeach()

# Each layer may use the layers below it, nearest first.
set(couches core table engine opponent windows app)
set(dessous)
foreach(c IN LISTS couches)
    set(permises_${c} ${dessous})
    list(PREPEND dessous ${c})
endforeach()
set(permises_headless core)
set(dossiers_couches ${couches} headless)

# Everything a target links, directly or not; a project target met again on its own way is a
# cycle.
function(fermeture cible chemin resultat)
    if(DEFINED fermeture_${cible})
        set(${resultat} "${fermeture_${cible}}" PARENT_SCOPE)
        return()
    endif()
    set(tout)
    foreach(l IN LISTS liens_${cible})
        if(l IN_LIST chemin)
            list(JOIN chemin " -> " c)
            set_property(GLOBAL APPEND PROPERTY cycles "${c} -> ${l}")
            continue()
        endif()
        set(sous)
        fermeture(${l} "${chemin};${l}" sous)
        list(APPEND tout ${l} ${sous})
    endforeach()
    list(REMOVE_DUPLICATES tout)
    set(fermeture_${cible} "${tout}" PARENT_SCOPE)
    set(${resultat} "${tout}" PARENT_SCOPE)
endfunction()

foreach(c IN LISTS cibles)
    fermeture(${c} "${c}" f_${c})
endforeach()
get_property(cycles GLOBAL PROPERTY cycles)
list(REMOVE_DUPLICATES cycles)
foreach(c IN LISTS cycles)
    faute("a library cycle: ${c}")
endforeach()

list(TRANSFORM couches PREPEND valdrime_ OUTPUT_VARIABLE au_dessus)
foreach(c IN LISTS au_dessus)
    list(POP_FRONT au_dessus)
    foreach(haut IN LISTS au_dessus)
        if(haut IN_LIST f_${c})
            faute("${c} links ${haut}, a layer above it")
        endif()
    endforeach()
endforeach()
foreach(haut valdrime_table valdrime_engine valdrime_opponent valdrime_windows valdrime_app)
    if(haut IN_LIST f_valdrime_headless)
        faute("valdrime_headless links ${haut}")
    endif()
endforeach()
foreach(c valdrime_core valdrime_table valdrime_engine valdrime_opponent valdrime_headless)
    if(Qt6::Widgets IN_LIST f_${c})
        faute("${c} links Qt6::Widgets")
    endif()
endforeach()

foreach(c IN LISTS cibles)
    if(NOT dossier_${c} MATCHES "^(tools/sim|bench)(/|$)")
        continue()
    endif()
    foreach(l IN LISTS f_${c})
        if(dossier_${l} MATCHES "^tests(/|$)")
            faute("${c} (${dossier_${c}}) links ${l} of ${dossier_${l}}")
        endif()
    endforeach()
endforeach()

# The files of each layer's folder; those no target lists are its library's.
foreach(couche IN LISTS dossiers_couches)
    file(GLOB_RECURSE fichiers_couche_${couche} RELATIVE ${RACINE}
        ${RACINE}/src/${couche}/*.h ${RACINE}/src/${couche}/*.cpp)
    if(NOT valdrime_${couche} IN_LIST cibles)
        continue()
    endif()
    foreach(f IN LISTS fichiers_couche_${couche})
        if(NOT listee_${f})
            list(APPEND fichiers_valdrime_${couche} ${f})
        endif()
    endforeach()
endforeach()

# Reads a file's includes once: its <...> headers; the layer and header of each "layer/..."
# that does not name a file beside it (which the compiler would take first); the file each
# "..." names beside it or in src/, and the names it finds in neither.
macro(lire fichier)
    if(NOT DEFINED lu_${fichier})
        set(lu_${fichier} TRUE)
        set(chevrons_${fichier})
        set(couches_incluses_${fichier})
        set(entetes_inclus_${fichier})
        set(cites_${fichier})
        set(libres_${fichier})
        file(STRINGS ${RACINE}/${fichier} _inclusions REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        get_filename_component(_ici "${fichier}" DIRECTORY)
        foreach(_i IN LISTS _inclusions)
            if(_i MATCHES "include[ \t]*<([^>]*)>")
                list(APPEND chevrons_${fichier} "${CMAKE_MATCH_1}")
            elseif(_i MATCHES "include[ \t]*\"([^\"]*)\"")
                set(_entete "${CMAKE_MATCH_1}")
                cmake_path(SET _voisin NORMALIZE "${_ici}/${_entete}")
                if(EXISTS ${RACINE}/${_voisin})
                    list(APPEND cites_${fichier} "${_voisin}")
                elseif(_entete MATCHES "^([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST dossiers_couches)
                    list(APPEND couches_incluses_${fichier} ${CMAKE_MATCH_1})
                    list(APPEND entetes_inclus_${fichier} "${_entete}")
                    list(APPEND cites_${fichier} "src/${_entete}")
                else()
                    list(APPEND libres_${fichier} "${_entete}")
                endif()
            endif()
        endforeach()
    endif()
endmacro()

foreach(couche core table engine opponent headless)
    foreach(f IN LISTS fichiers_couche_${couche})
        lire(${f})
        foreach(entete IN LISTS chevrons_${f})
            if(entete MATCHES "^QtWidgets(/|$)" OR EXISTS "${WIDGETS}/${entete}")
                faute("${f} includes the widget header <${entete}>")
            endif()
        endforeach()
    endforeach()
endforeach()

foreach(couche IN LISTS dossiers_couches)
    set(permises ${permises_${couche}})
    if(permises)
        list(JOIN permises ", " permises)
    else()
        set(permises "no other layer")
    endif()
    foreach(f IN LISTS fichiers_couche_${couche})
        lire(${f})
        foreach(y e IN ZIP_LISTS couches_incluses_${f} entetes_inclus_${f})
            if(NOT y STREQUAL couche AND NOT y IN_LIST permises_${couche})
                faute("${f} includes \"${e}\", but ${couche} may use only ${permises}")
            endif()
        endforeach()
    endforeach()
endforeach()

# A header is public when a file of another target includes it (named beside it, in src/ or in
# the folder of a target it links): whoever includes it includes what it includes.
foreach(c IN LISTS cibles)
    foreach(f IN LISTS fichiers_${c})
        lire(${f})
        set(cites ${cites_${f}})
        foreach(entete IN LISTS libres_${f})
            foreach(l IN LISTS liens_${c})
                if(dossier_${l} AND EXISTS ${RACINE}/${dossier_${l}}/${entete})
                    list(APPEND cites "${dossier_${l}}/${entete}")
                endif()
            endforeach()
        endforeach()
        foreach(r IN LISTS cites)
            if(NOT r IN_LIST fichiers_${c})
                set(publique_${r} TRUE)
            endif()
        endforeach()
    endforeach()
endforeach()

# What each target's files include, against what it links: one fault for each target and layer.
# A layer's own forbidden includes are reported above, not once more as a missing link.
foreach(c IN LISTS cibles)
    set(couche_${c})
    string(REGEX REPLACE "^valdrime_" "" y "${c}")
    if(y IN_LIST dossiers_couches AND dossier_${c} STREQUAL "src/${y}")
        set(couche_${c} ${y})
    endif()
    set(inclut_${c})
    set(entetes_inclut_${c})
    foreach(f IN LISTS fichiers_${c})
        foreach(y e IN ZIP_LISTS couches_incluses_${f} entetes_inclus_${f})
            list(APPEND inclut_${c} ${y})
            if(publique_${f})
                list(APPEND entetes_inclut_${c} ${y})
            endif()
            set(b valdrime_${y})
            if(b STREQUAL c OR signale_${c}_${y})
                continue()
            elseif(couche_${c} AND NOT y IN_LIST permises_${couche_${c}})
                continue()
            elseif(NOT b IN_LIST liens_${c})
                faute("${f} includes \"${e}\" but ${c} does not link ${b}")
                set(signale_${c}_${y} TRUE)
            elseif(publique_${f} AND c IN_LIST liees AND NOT b IN_LIST publics_${c})
                faute("${f} includes \"${e}\" but ${c} links ${b} privately")
                set(signale_${c}_${y} TRUE)
            endif()
        endforeach()
    endforeach()
endforeach()

# A layer's library links the layers its files include and no other, and makes public only those
# its public headers include: a link left after its last include would let the next one in
# unseen.
foreach(couche IN LISTS dossiers_couches)
    set(c valdrime_${couche})
    if(NOT c IN_LIST cibles)
        continue()
    endif()
    foreach(l IN LISTS liens_${c})
        string(REGEX REPLACE "^valdrime_" "" y "${l}")
        if(l STREQUAL y OR NOT y IN_LIST dossiers_couches)
            continue()
        elseif(NOT y IN_LIST inclut_${c})
            faute("${c} links ${l} but none of its files includes \"${y}/...\"")
        elseif(l IN_LIST publics_${c} AND NOT y IN_LIST entetes_inclut_${c})
            faute("${c} links ${l} publicly but none of its public headers includes \"${y}/...\"")
        endif()
    endforeach()
endforeach()

# One plain line per fault (a fatal message would be wrapped and spaced), then the count.
if(fautes)
    foreach(f IN LISTS fautes)
        message(NOTICE "${f}")
    endforeach()
    list(LENGTH fautes n)
    message(FATAL_ERROR "layer faults: ${n}")
endif()
message(STATUS "The layers point one way.")
