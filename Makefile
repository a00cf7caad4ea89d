# Entry points for a fresh Debian machine: `make demo` and `make test`.
BUILD      ?= build
BUILD_SAN  ?= build-san
# The front end in a Debug build, where Qt's inline checks are on.
BUILD_DEBUG ?= build-debug
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
# Our own targets treat warnings as errors; a plain cmake build does not.
STRICT      = -DRIBASO_WERROR=ON

# dpkg-dev and file let cpack work out the Debian package's dependencies;
# mupdf-tools and python3-pdfminer check the text copied from the sheets, and
# poppler-data gives poppler (and that check) the Adobe-Japan1 collection,
# fonts-ipaexfont-mincho a TrueType font for it;
# python3, unicode-data and kanjidic-xml check the variant table against its generator.
# clang and its runtimes build the libFuzzer targets; valgrind checks for leaks;
# time (GNU time) measures the benchmarks' peak memory.
DEB_PACKAGES = cmake g++ make libgtest-dev qt6-base-dev qt6-pdf-dev \
               texlive-luatex texlive-lang-japanese texlive-latex-extra \
               poppler-utils poppler-data mupdf-tools python3-pdfminer fonts-ipaexfont-mincho \
               clang-format dpkg-dev file python3 unicode-data kanjidic-xml \
               clang libclang-rt-14-dev valgrind time

.PHONY: all deps build test release demo fuzz format format-check clean

# lintian checks the Debian package; qt6-translations-l10n gives the window
# Qt's own texts in Japanese.
DEB_PACKAGES += lintian qt6-translations-l10n
# chromium (headless) and npm's puppeteer-core, kept in the build tree, check
# the HTML sheet in a browser with the machine's Node.js; puppeteer-core
# downloads no browser of its own.
DEB_PACKAGES += chromium
PUPPETEER_CORE = puppeteer-core@24.43.1

all: build

deps:
	@missing=""; \
	for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -z "$$missing" ]; then echo "all packages present"; exit 0; fi; \
	echo "installing:$$missing"; \
	if [ "$$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi; \
	$$sudo apt-get update -qq && \
	DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -qq --no-install-recommends $$missing
	@test -d $(BUILD)/node/node_modules/puppeteer-core || \
	  npm install --prefix $(BUILD)/node --no-save --no-audit --no-fund $(PUPPETEER_CORE)

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(STRICT) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

test: deps format-check build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DRIBASO_SANITIZE=ON -DRIBASO_FRONTEND=OFF $(STRICT) $(CMAKE_ARGS)
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && ctest --output-on-failure -j $(JOBS) -LE tex
	cmake -S . -B $(BUILD_DEBUG) -DCMAKE_BUILD_TYPE=Debug $(STRICT) $(CMAKE_ARGS)
	cmake --build $(BUILD_DEBUG) -j $(JOBS) --target frontend_tests
	cd $(BUILD_DEBUG) && ctest --output-on-failure -j $(JOBS) -L frontend

# A packager's build: Release with the tests, warnings not fatal, as a user gets it.
BUILD_REL ?= build-release
release:
	cmake -S . -B $(BUILD_REL) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD_REL) -j $(JOBS)
	cd $(BUILD_REL) && ctest --output-on-failure -j $(JOBS) -LE tex

# libFuzzer on every fuzz target for FUZZ_SECONDS each (clang, ASan+UBSan).
BUILD_FUZZ   ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	CXX=clang++ CC=clang cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIBASO_FUZZ=ON \
	  -DRIBASO_FRONTEND=OFF $(STRICT) $(CMAKE_ARGS)
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target ribaso_fuzzers
	./scripts/fuzz.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)

demo: deps build
	./scripts/demo.sh $(BUILD)

CXX_SOURCES = find src tests frontend bench -name '*.cpp' -o -name '*.h'

format:
	$(CXX_SOURCES) | xargs clang-format -i

# The checked-in .clang-format is part of the build: a file that differs fails the tests.
format-check:
	$(CXX_SOURCES) | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_DEBUG) $(BUILD_REL) $(BUILD_FUZZ) demo-out
