#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# licenses/THIRD-PARTY-NOTICES.txt of the portable .zip against what the
# DLLs it ships are made of: each third-party part whose code is found in a
# Qt DLL or plugin (by a function of its own in the DLL's symbol table, read
# from the Qt for Windows the download was made from, which keeps it) has a
# section naming it, with its copyright line and its licence text; so have
# the MinGW runtime and the font.
# Usage: check_third_party_notices.sh ZIP SCRATCH_DIR NM QT_PREFIX
set -euo pipefail
source "$(dirname "$0")/../check_lib.sh"
zip=$1 scratch=$2 nm=$3 qt=$4

rm -rf "$scratch"
mkdir -p "$scratch"
python3 -m zipfile -e "$zip" "$scratch"
notices=$(find "$scratch" -path '*/licenses/THIRD-PARTY-NOTICES.txt')
[[ -n $notices ]] || { fail "the .zip has no licenses/THIRD-PARTY-NOTICES.txt"; finish; }

# The section of the notices headed NAME (and perhaps ", version ..."): from
# the heading to the next rule of 78 "=" (licence texts underline with
# shorter ones).
section() { # NAME
    awk -v name="$1" -v rule="$(printf '=%.0s' {1..78})" '
        $0 == rule { inside = 0; previous = $0; next }
        !inside && ($0 == name || index($0, name ", ") == 1) && previous == rule { inside = 1 }
        inside { print }
        { previous = $0 }' "$notices"
}

# Part | file it is built into | a function of its own | a copyright line | a line of its licence
# The symbol tables, read whole before matching (grep -q stopping early
# would fail the pipe).
declare -A symbols
for file in bin/Qt6Core.dll bin/Qt6Gui.dll plugins/imageformats/qjpeg.dll; do
    symbols[$file]=$("$nm" "$qt/$file" 2>/dev/null || true)
done
while IFS='|' read -r part file symbol copyright licence; do
    if [[ $file != - ]]; then
        # Only a part whose code is there needs a notice; each listed here is.
        grep -q -E " $symbol\$" <<<"${symbols[$file]}" ||
            { fail "$part: no $symbol in $file, so this list no longer matches the build"; continue; }
    fi
    text=$(section "$part")
    [[ -n $text ]] || { fail "no notice for $part (in $file)"; continue; }
    grep -q -F -- "$copyright" <<<"$text" || fail "the notice for $part lacks '$copyright'"
    grep -q -F -- "$licence" <<<"$text" || fail "the notice for $part lacks its licence ('$licence')"
done <<'EOT'
Freetype 2|bin/Qt6Gui.dll|FT_Init_FreeType|Copyright (c) 2000 Computing Research Labs, New Mexico State University|The FreeType Project LICENSE
Freetype 2 - Bitmap Distribution Format (BDF) support|bin/Qt6Gui.dll|bdf_driver_class|Copyright (c) 2001-2014 Francesco Zappa Nardelli|THE SOFTWARE IS PROVIDED "AS IS"
Freetype 2 - Portable Compiled Format (PCF) support|bin/Qt6Gui.dll|pcf_driver_class|Copyright (c) 1990, 1994, 1998 The Open Group|THE SOFTWARE IS PROVIDED "AS IS"
Anti-aliasing rasterizer from FreeType 2|bin/Qt6Gui.dll|qt_ft_grays_raster|Copyright 2000-2016 by David Turner, Robert Wilhelm, and Werner Lemberg.|The FreeType Project LICENSE
HarfBuzz-NG|bin/Qt6Gui.dll|hb_shape_full|Copyright © 2012  Mozilla Foundation|HarfBuzz is licensed under the so-called "Old MIT" license.
LibPNG|bin/Qt6Gui.dll|png_create_read_struct|Copyright (c) 1995-2022 The PNG Reference Library Authors|PNG Reference Library License version 2
MD4C|bin/Qt6Gui.dll|md_parse|Copyright © 2016-2020 Martin Mitáš|Permission is hereby granted, free of charge
Smooth Scaling Algorithm|bin/Qt6Gui.dll|_Z[0-9]+qt_qimageScaleAARGBA.*|Copyright (C) 2004, 2005 Daniel M. Duley.|Redistribution and use in source and binary forms
X Server helper|bin/Qt6Gui.dll|_ZL10miRegionOp.*|Copyright (c) 1987, 1988 X Consortium|Permission is hereby granted
Adobe Glyph List For New Fonts|bin/Qt6Gui.dll|_ZN12_GLOBAL__N_1L11glyph_namesE|Copyright 2002, 2003, 2005, 2006, 2008, 2010, 2015 Adobe Systems|Redistribution and use in source and binary forms
WebGradients|bin/Qt6Gui.dll|_ZL23qt_preset_gradient_data|Copyright (c) 2017 itmeo|Permission is hereby granted
sRGB color profile icc file|bin/Qt6Gui.dll|_Z19qInitResources_qpdfv|Copyright International Color Consortium, 2015|For the file sRGB2014.icc:
LibJPEG-turbo|plugins/imageformats/qjpeg.dll|jpeg_read_header|Copyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding|libjpeg-turbo Licenses
Data Compression Library (zlib)|bin/Qt6Core.dll|(z_)?inflate|(C) 1995-2022 Jean-loup Gailly and Mark Adler|This software is provided 'as-is'
PCRE2|bin/Qt6Core.dll|pcre2_compile_16|Copyright (c) 1997-2022 University of Cambridge|PCRE2 LICENCE
PCRE2 - Stack-less Just-In-Time Compiler|bin/Qt6Core.dll|sljit_generate_code|Copyright (c) 2009-2022 Zoltan Herczeg|Redistribution and use in source and binary forms
Efficient Binary-Decimal and Decimal-Binary Conversion Routines for IEEE Doubles|bin/Qt6Core.dll|_ZN17double_conversion6Bignum.*|Copyright 2006-2012, the V8 project authors|Redistribution and use in source and binary forms
BLAKE2 (reference implementation)|bin/Qt6Core.dll|blake2b_init|Copyright 2012, Samuel Neves <sneves@dei.uc.pt>|CC0 1.0 Universal
Secure Hash Algorithm SHA-3 - Keccak|bin/Qt6Core.dll|_ZL[0-9]+KeccakPermutationOnWords.*|Guido Bertoni, Joan Daemen, Michaël Peeters and Gilles Van Assche.|have waived all copyright
Secure Hash Algorithms SHA-384 and SHA-512|bin/Qt6Core.dll|_Z11SHA512Input.*|Copyright (c) 2011 IETF Trust and the persons identified as authors of the code.|Redistribution and use in source and binary forms
Secure Hash Algorithm SHA-1|bin/Qt6Core.dll|_ZL16sha1ProcessChunk.*|Copyright (C) Dominik Reichl <dominik.reichl@t-online.de>|Public Domain
MD4|bin/Qt6Core.dll|_ZL4bodyP11md4_context.*|Written by Alexander Peslyak|Public Domain
MD5|bin/Qt6Core.dll|_ZL12MD5Transform.*|Written by Colin Plumb in 1993, no copyright is claimed.|Public Domain
SipHash Algorithm|bin/Qt6Core.dll|_ZL7siphash.*|(C) 2012-2014 Jean-Philippe Aumasson|CC0 1.0 Universal
Easing Equations by Robert Penner|bin/Qt6Core.dll|_ZL10easeInCircd|Copyright (c) 2001 Robert Penner|Redistribution and use in source and binary forms
Unicode Character Database (UCD)|bin/Qt6Core.dll|_ZN14QUnicodeTablesL13uc_propertiesE|Copyright (C) 1991-2021 Unicode, Inc.|UNICODE, INC. LICENSE AGREEMENT - DATA FILES AND SOFTWARE
Unicode Common Locale Data Repository (CLDR)|bin/Qt6Core.dll|_ZL11locale_data|Copyright (C) 1991-2022 Unicode, Inc.|UNICODE, INC. LICENSE AGREEMENT - DATA FILES AND SOFTWARE
GCC runtime libraries (libstdc++-6.dll, libgcc_s_seh-1.dll)|-|-|Copyright (C) Free Software Foundation, Inc.|GCC RUNTIME LIBRARY EXCEPTION
GCC runtime libraries (libstdc++-6.dll, libgcc_s_seh-1.dll)|-|-|Copyright (C) Free Software Foundation, Inc.|Version 3, 29 June 2007
MinGW-w64 POSIX threads library (winpthreads)|-|-|Files: mingw-w64-libraries/winpthreads/*|Permission is hereby granted, free of charge
Linux Libertine O Bold Italic|-|-|Copyright: 2003-2009 Philipp H. Poll|The goals of the Open Font License (OFL)
EOT
finish
