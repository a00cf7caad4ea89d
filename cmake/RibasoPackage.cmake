# `cpack -G DEB` builds a Debian package of what `cmake --install` lays out,
# installed below /usr.
set(CPACK_PACKAGE_NAME ribaso)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(RIBASO_MAINTAINER "ribaso developers <ribaso@example.org>"
  CACHE STRING "Maintainer of the Debian package: a name and an address that reaches them")
set(CPACK_PACKAGE_CONTACT "${RIBASO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RIBASO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kanbun with Japanese reading marks for LaTeX exam sheets")
# Paragraphs of the extended description; CPack indents each line for the control file.
set(CPACK_PACKAGE_DESCRIPTION "\
ribaso prepares classical Chinese (kanbun) for typesetting with Japanese
reading marks (kunten). From a plain text (hakubun) and its reading
(kakikudashi-bun) it works out, for every kanji, the okurigana, the
reading and the order in which it is read, derives the return marks
(kaeriten), and writes a LaTeX file for LuaLaTeX or upLaTeX that prints
an exam sheet with titles, questions and choices.

The package holds the command-line program ribaso with its lexicon and
page layouts, the TeX package ribaso.sty, and the desktop window
ribasoUI, which runs ribaso and LuaLaTeX, lists the sentences with
problems and previews the sheet.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION tex)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's labels are Japanese, and Qt draws nothing without its platform plugin.
if(TARGET ribasoUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-noto-cjk | fonts-ipaexfont-gothic | fonts-ipaexfont-mincho")
endif()
# The sheets need LuaLaTeX with LuaTeX-ja and the LaTeX packages ribaso.sty
# loads; Qt's own texts in Japanese and the SVG icon in the window come with
# the last two.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "texlive-luatex, texlive-lang-japanese, texlive-latex-extra, qt6-translations-l10n, libqt6svg6")
# The scripts refresh TeX's file database, so that kpsewhich finds ribaso.sty.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_CURRENT_LIST_DIR}/deb/postinst
  ${CMAKE_CURRENT_LIST_DIR}/deb/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
