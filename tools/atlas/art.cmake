# The pictures: every group folder data/art/<group>/ is rasterized by our atlas tool into
# ${QM_ART_DIR}/<group>.pack (index and PNG pages) and <group>.index.pack (the index alone), embedded by
# qm_embed (cmake/embed.cmake), so the game runs from any folder. A changed SVG re-runs only its group's tool
# run.
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
enable_language(ASM)

file(GLOB qm_atlas_src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/atlas/*.cpp)
add_executable(qm_atlas ${qm_atlas_src})
target_include_directories(qm_atlas PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(qm_atlas PRIVATE PkgConfig::RSVG PkgConfig::CAIRO PkgConfig::LIBPNG Threads::Threads)
# A build step, not the game: optimised, and without the sanitizers (they would report the libraries' caches
# and slow every picture down).
foreach(prop COMPILE_OPTIONS LINK_OPTIONS)
  get_target_property(opts qm_atlas ${prop})
  if(opts)
    list(FILTER opts EXCLUDE REGEX "sanitize")
    set_target_properties(qm_atlas PROPERTIES ${prop} "${opts}")
  endif()
endforeach()
target_compile_options(qm_atlas PRIVATE -O2)

# qm_art_packs(<source folder> <output folder> <out var> [group...]): one tool run per group folder; the packs'
# paths (and their groups, in <out var>_GROUPS) are returned. The groups named after <out var> hold faults planted
# for the tests: the tool keeps them out of the build's output.
function(qm_art_packs src_root out_dir out_var)
  file(GLOB entries LIST_DIRECTORIES true ${src_root}/*)
  set(packs "")
  set(groups "")
  foreach(dir IN LISTS entries)
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(group ${dir} NAME)
    file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${dir}/*.svg)
    if(NOT svgs)
      continue()
    endif()
    set(pack ${out_dir}/${group}.pack)
    set(planted "")
    if(group IN_LIST ARGN)
      set(planted --faults-expected)
    endif()
    add_custom_command(
      OUTPUT ${pack} ${out_dir}/${group}.index.pack
      BYPRODUCTS ${out_dir}/${group}.atlas
      COMMAND qm_atlas --group ${group} --src ${dir} --out ${out_dir} ${planted}
      DEPENDS qm_atlas ${svgs}
      COMMENT "Rasterizing the ${group} pictures"
      VERBATIM)
    list(APPEND packs ${pack})
    list(APPEND groups ${group})
  endforeach()
  set(${out_var} ${packs} PARENT_SCOPE)
  set(${out_var}_GROUPS ${groups} PARENT_SCOPE)
endfunction()

# The pictures' folder; another one (a work in progress elsewhere) can be built into a build of its own.
set(QM_ART_SOURCE ${CMAKE_SOURCE_DIR}/data/art CACHE PATH "The folder of the game's SVG pictures")
# New files in any group (or a new group) re-run the configuration.
file(GLOB_RECURSE qm_all_art CONFIGURE_DEPENDS ${QM_ART_SOURCE}/*.svg)

set(QM_ART_DIR ${CMAKE_BINARY_DIR}/art)
qm_art_packs(${QM_ART_SOURCE} ${QM_ART_DIR} qm_art)

# The embedding. The indexes go into the game everywhere: headless runs and their tests need only the pictures'
# sizes, pivots and figure parts. The packs with their pages go into game_art, an object library linked into the
# binaries that draw or check pictures (the game, the benchmarks, the content, platform and screenshot tests),
# so the other tests stay small and link fast. The game reads the pages' set where it is linked in (a weak
# reference finds it), else the indexes'.
set(qm_art_indexes "")
set(qm_art_group_rows "")
foreach(pack group IN ZIP_LISTS qm_art qm_art_GROUPS)
  string(REGEX REPLACE "\\.pack$" ".index.pack" index_pack "${pack}")
  list(APPEND qm_art_indexes ${index_pack})
  string(APPEND qm_art_group_rows "    \"${group}\",\n")
endforeach()
qm_embed(game art_index BASE ${QM_ART_DIR} FILES ${qm_art_indexes})
add_library(game_art OBJECT)
target_include_directories(game_art PRIVATE ${CMAKE_SOURCE_DIR})
qm_embed(game_art art_pages BASE ${QM_ART_DIR} FILES ${qm_art})
file(CONFIGURE OUTPUT ${QM_ART_DIR}/art_table.cpp CONTENT
"// Made by the build (tools/atlas/art.cmake): the picture packs embedded into the game.
#include <vector>

#include \"game/content/art.hpp\"
#include \"game/embedded_data.hpp\"

namespace qm {
// The packs without their pages, and (where game_art is linked in) with them.
const embedded_set& art_index();
[[gnu::weak]] const embedded_set& art_pages();
}  // namespace qm

namespace qm::content {

namespace {
const char* const k_groups[] = {
${qm_art_group_rows}    nullptr,
};
}  // namespace

bool art_has_pages() { return &qm::art_pages != nullptr; }

std::span<const art_pack> art_packs() {
  static const std::vector<art_pack> packs = [] {
    const embedded_set& set = art_has_pages() ? qm::art_pages() : qm::art_index();
    std::vector<art_pack> out;
    for (std::size_t i = 0; i < set.files.size() && k_groups[i] != nullptr; ++i) {
      const auto* b = reinterpret_cast<const unsigned char*>(set.files[i].bytes.data());
      out.push_back({k_groups[i], b, b + set.files[i].bytes.size()});
    }
    return out;
  }();
  return packs;
}

}  // namespace qm::content
")
target_sources(game PRIVATE ${QM_ART_DIR}/art_table.cpp)

# Fixture pictures for the pipeline's own tests (a nine-slice panel, a bar, a two-part figure).
if(QM_BUILD_TESTS)
  set(QM_ART_FIXTURE_DIR ${CMAKE_BINARY_DIR}/art_fixtures)
  qm_art_packs(${CMAKE_SOURCE_DIR}/tests/game/content/fixtures/art ${QM_ART_FIXTURE_DIR} qm_art_fixtures faulty)
  add_custom_target(art_fixtures DEPENDS ${qm_art_fixtures})
  foreach(t test_game_content test_platform)
    if(TARGET ${t})
      add_dependencies(${t} art_fixtures)
      target_compile_definitions(${t} PRIVATE QM_ART_FIXTURES="${QM_ART_FIXTURE_DIR}" QM_ART_SOURCE="${QM_ART_SOURCE}"
                                 QM_ATLAS_PATH="$<TARGET_FILE:qm_atlas>")
    endif()
  endforeach()
endif()
