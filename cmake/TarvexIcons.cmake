# The program's icon is drawn once, as packaging/icons/tarvex.svg; every bitmap size the desktop
# and the window need is rendered from it at build time, so the sizes never drift apart. A size
# too small for that drawing's strokes has a drawing of its own on its pixel grid
# (packaging/icons/tarvex-SIZE.svg), rendered at exactly its size.

set(TARVEX_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/icons/tarvex.svg)
set(TARVEX_ICON_SIZES 16 24 32 48 64 128 256)
set(TARVEX_ICON_DIR ${PROJECT_BINARY_DIR}/icons)

# rsvg-convert (Debian: librsvg2-bin) draws small sizes faithfully; ImageMagick 7's magick is the
# fallback that Windows machines usually have. ImageMagick 6's convert is not asked: on Windows
# that name belongs to a system tool.
find_program(TARVEX_RSVG_CONVERT rsvg-convert)
find_program(TARVEX_MAGICK magick)
if(NOT TARVEX_RSVG_CONVERT AND NOT TARVEX_MAGICK)
    message(FATAL_ERROR "The icon needs rsvg-convert (Debian: librsvg2-bin) or ImageMagick's "
        "magick to be rendered at build time")
endif()

# Adds the rules that render the icon at every size into TARVEX_ICON_DIR as tarvex-SIZE.png and
# sets OUT_VAR to their paths. Call it in the folder of the target whose sources use them.
function(tarvex_render_icons out_var)
    set(pngs)
    foreach(size IN LISTS TARVEX_ICON_SIZES)
        set(png ${TARVEX_ICON_DIR}/tarvex-${size}.png)
        set(svg ${PROJECT_SOURCE_DIR}/packaging/icons/tarvex-${size}.svg)
        if(NOT EXISTS ${svg})
            set(svg ${TARVEX_ICON_SVG})
        endif()
        if(TARVEX_RSVG_CONVERT)
            set(render ${TARVEX_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg})
        else()
            # The drawing is 64 px wide; a density in proportion to the size draws it at least that
            # large (at 96 or 72 dpi per px, whichever the build of ImageMagick takes), so the
            # final resize never enlarges a small picture.
            math(EXPR density "${size} * 96 / 64")
            set(render ${TARVEX_MAGICK} -background none -density ${density} ${svg}
                -resize ${size}x${size}! ${png})
        endif()
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVEX_ICON_DIR}
            COMMAND ${render}
            DEPENDS ${svg}
            COMMENT "Rendering the icon at ${size} px"
            VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    set(${out_var} ${pngs} PARENT_SCOPE)
endfunction()
