# The pictures: every group folder data/art/<group>/ is rasterized by our atlas tool into
# ${QM_ART_DIR}/<group>.pack (index and PNG pages), which an assembler file embeds into the game, so the game
# runs from any folder. A changed SVG re-runs only its group's tool run.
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

# qm_art_packs(<source folder> <output folder> <out var>): one tool run per group folder; the packs' paths
# (and their groups, in <out var>_GROUPS) are returned.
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
    add_custom_command(
      OUTPUT ${pack}
      BYPRODUCTS ${out_dir}/${group}.atlas
      COMMAND qm_atlas --group ${group} --src ${dir} --out ${out_dir}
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

# The embedding: one assembler file per group and a table the game reads them through.
set(qm_art_sources "")
set(qm_art_decls "")
set(qm_art_rows "")
foreach(pack group IN ZIP_LISTS qm_art qm_art_GROUPS)
  string(MAKE_C_IDENTIFIER "${group}" id)
  set(asm ${QM_ART_DIR}/embed_${id}.S)
  file(CONFIGURE OUTPUT ${asm} CONTENT
"\t.section .rodata.qm_art_${id},\"a\",@progbits
\t.balign 16
\t.globl qm_art_${id}_begin
qm_art_${id}_begin:
\t.incbin \"${pack}\"
\t.globl qm_art_${id}_end
qm_art_${id}_end:
\t.byte 0
\t.section .note.GNU-stack,\"\",@progbits
")
  set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS ${pack})
  list(APPEND qm_art_sources ${asm} ${pack})
  string(APPEND qm_art_decls "extern \"C\" const unsigned char qm_art_${id}_begin[];\nextern \"C\" const unsigned char qm_art_${id}_end[];\n")
  string(APPEND qm_art_rows "    {\"${group}\", qm_art_${id}_begin, qm_art_${id}_end},\n")
endforeach()
file(CONFIGURE OUTPUT ${QM_ART_DIR}/art_table.cpp CONTENT
"// Made by the build (tools/atlas/art.cmake): the picture packs embedded into the game.
#include \"game/content/art.hpp\"

${qm_art_decls}
namespace qm::content {

namespace {
const art_pack k_packs[] = {
${qm_art_rows}    {nullptr, nullptr, nullptr},
};
}  // namespace

std::span<const art_pack> art_packs() { return {k_packs, std::size(k_packs) - 1}; }

}  // namespace qm::content
")
target_sources(game PRIVATE ${QM_ART_DIR}/art_table.cpp ${qm_art_sources})

# Fixture pictures for the pipeline's own tests (a nine-slice panel, a bar, a two-part figure).
if(QM_BUILD_TESTS)
  set(QM_ART_FIXTURE_DIR ${CMAKE_BINARY_DIR}/art_fixtures)
  qm_art_packs(${CMAKE_SOURCE_DIR}/tests/game/content/fixtures/art ${QM_ART_FIXTURE_DIR} qm_art_fixtures)
  add_custom_target(art_fixtures DEPENDS ${qm_art_fixtures})
  foreach(t test_game_content test_platform)
    if(TARGET ${t})
      add_dependencies(${t} art_fixtures)
      target_compile_definitions(${t} PRIVATE QM_ART_FIXTURES="${QM_ART_FIXTURE_DIR}" QM_ART_SOURCE="${QM_ART_SOURCE}")
    endif()
  endforeach()
endif()
