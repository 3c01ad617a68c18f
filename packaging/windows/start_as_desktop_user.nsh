; Zorvin's Temp Conversion for Orvelle
; SPDX-License-Identifier: MIT
;
; "Start now" on the installer's last page. The installer runs with
; administrator rights, and a program it started itself would run with them
; too. Explorer, the desktop's shell, opens the program instead: the Explorer
; started here hands it to the one that runs the desktop, which starts it as
; the signed-in user, without administrator rights.

!macro StartAsDesktopUser FOLDER PROGRAM
  Exec '"$WINDIR\explorer.exe" "${FOLDER}\${PROGRAM}"'
!macroend
