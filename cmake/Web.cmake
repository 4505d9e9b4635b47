# The web build (emscripten): the libraries scripts/web built from Debian's sources, under
# the target names the desktop's packages give them, and the site the program becomes.
set(TOLLYBROOK_WEB_PREFIX "" CACHE PATH "The web libraries (scripts/web builds them)")
if(NOT EXISTS "${TOLLYBROOK_WEB_PREFIX}/VERSIONS")
  message(FATAL_ERROR "no web libraries in TOLLYBROOK_WEB_PREFIX='${TOLLYBROOK_WEB_PREFIX}'; scripts/web builds them")
endif()
set(web_lib "${TOLLYBROOK_WEB_PREFIX}/lib")
set(web_include "${TOLLYBROOK_WEB_PREFIX}/include")
set(TOLLYBROOK_RESOURCE_DIR /resources)  # where the site's data file puts them
# Debian's emcc finds its JavaScript modules (acorn) only through NODE_PATH; a plain
# `cmake --build build-web` then links as scripts/web does.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The layers link whole (their components register themselves); CMake knows how for the
# desktop's linkers but not for emscripten's wasm-ld, which takes the same flags.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

function(tollybrook_web_target name)
  cmake_parse_arguments(ARG "" "" "INCLUDE;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${web_include} ${ARG_INCLUDE})
  target_link_libraries(${name} INTERFACE ${ARG_LINK})
endfunction()

tollybrook_web_target(fmt::fmt LINK ${web_lib}/libfmt.a)
tollybrook_web_target(nlohmann_json::nlohmann_json)
tollybrook_web_target(CLI11::CLI11)
tollybrook_web_target(SQLite::SQLite3 LINK ${web_lib}/libsqlite3.a)
tollybrook_web_target(box2d::box2d LINK ${web_lib}/libbox2d.a)
tollybrook_web_target(SDL2::SDL2 INCLUDE ${web_include}/SDL2 LINK ${web_lib}/libSDL2.a)
tollybrook_web_target(PkgConfig::SDL2_TTF
  LINK ${web_lib}/libSDL2_ttf.a ${web_lib}/libharfbuzz.a ${web_lib}/libfreetype.a SDL2::SDL2)
tollybrook_web_target(PkgConfig::SDL2_IMAGE LINK ${web_lib}/libSDL2_image.a SDL2::SDL2)
tollybrook_web_target(OpenAL::OpenAL LINK openal)
# No ALSA and no threads in the browser: the platform seams stand in for them.
tollybrook_web_target(PkgConfig::ALSA)
tollybrook_web_target(Threads::Threads)

# The program becomes a static site: our page, the .js and .wasm, and the resources
# (templates, drawings, settings, fonts) packaged into one preloaded data file.
function(tollybrook_web_site target)
  set(site ${CMAKE_BINARY_DIR}/site)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX ".js")
  set(fonts
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  set(packaged "--preload-file=${PROJECT_SOURCE_DIR}/resources@/resources")
  foreach(font ${fonts})
    get_filename_component(font_name ${font} NAME)
    list(APPEND packaged "--preload-file=${font}@/resources/fonts/${font_name}")
  endforeach()
  # web/*.js are the program's own JavaScript (storage, sound); web/site/ is the page.
  file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.js)
  list(TRANSFORM scripts PREPEND "--js-library=" OUTPUT_VARIABLE libraries)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0 -lidbfs.js ${libraries}
    -sEXPORTED_FUNCTIONS=_main,_tollybrook_probe -sEXPORTED_RUNTIME_METHODS=ccall ${packaged})
  # The data file follows the resources, the program its JavaScript, the page its sources.
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${resources} ${fonts} ${scripts})
  file(GLOB page CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/site/*)
  add_custom_target(tollybrook_page
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page} ${site}
    COMMENT "the web page")
  add_dependencies(${target} tollybrook_page)
endfunction()
