# Read by cpack for each package it makes. The DEB generator takes every time stamp of a package
# from SOURCE_DATE_EPOCH: the release's own moment unless the builder set one.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TARVEX_SOURCE_DATE_EPOCH}")
endif()
