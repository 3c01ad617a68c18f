; Zorvin's Temp Conversion for Orvelle
; SPDX-License-Identifier: MIT
;
; An installer started where the program is installed already replaces that
; installation. Before its first page it says which version is there: the
; same version is offered as a reinstall, another as a replacement, and No
; ends the installer with nothing changed (a silent installer goes on). Once
; the user has chosen Install, the installed version is removed with its own
; uninstaller, run silently in its folder; while the program runs from there,
; the installer asks to close it, with Retry and Cancel, as the uninstaller
; does (silently it stops with status 2, saying why in the setup log). A
; removal that fails otherwise stops the installer with its status, naming
; the log, rather than installing over half a program.
;
; Needs program_running.nsh. REGKEY is the installation's key under
; Windows' Uninstall key.

Var InstalledFolder
Var InstalledVersion

; Sets InstalledFolder and InstalledVersion from the Apps & features entry,
; both empty where there is none. The folder is that of the uninstall
; command, "<folder>\Uninstall.exe" in quotes.
!macro ReadInstalledVersion REGKEY
  ReadRegStr $InstalledFolder SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\${REGKEY}" "UninstallString"
  ReadRegStr $InstalledVersion SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\${REGKEY}" "DisplayVersion"
  StrCpy $InstalledFolder $InstalledFolder "" 1
  StrCpy $InstalledFolder $InstalledFolder -15
  StrCmp $InstalledFolder "" 0 +2
    StrCpy $InstalledVersion ""
!macroend

; Before the first page: the question, or the end.
!macro AskToReplaceInstalledVersion REGKEY CAPTION VERSION
  !define AskToReplace_ID ${__LINE__}
  !insertmacro ReadInstalledVersion ${REGKEY}
  StrCmp $InstalledFolder "" replace_${AskToReplace_ID}
  StrCmp $InstalledVersion "${VERSION}" 0 other_version_${AskToReplace_ID}
    MessageBox MB_YESNO|MB_ICONQUESTION \
      "${CAPTION} ${VERSION} is already installed in $InstalledFolder.$\n$\nDo you want to reinstall it?" \
      /SD IDYES IDYES replace_${AskToReplace_ID}
    Quit
  other_version_${AskToReplace_ID}:
    MessageBox MB_YESNO|MB_ICONQUESTION \
      "${CAPTION} $InstalledVersion is installed in $InstalledFolder.$\n$\nDo you want to replace it with version ${VERSION}?" \
      /SD IDYES IDYES replace_${AskToReplace_ID}
    Quit
  replace_${AskToReplace_ID}:
  !undef AskToReplace_ID
!macroend

; In the install section, before any file is copied.
!macro RemoveInstalledVersion REGKEY PROGRAM CAPTION
  !define RemoveInstalledVersion_ID ${__LINE__}
  ; Read again: a silent installer shows no page, so asked nothing.
  !insertmacro ReadInstalledVersion ${REGKEY}
  StrCmp $InstalledFolder "" removed_${RemoveInstalledVersion_ID}
  Push $R8
  stop_${RemoveInstalledVersion_ID}:
  !insertmacro StopWhileProgramRuns $InstalledFolder ${PROGRAM} `${CAPTION}`
  DetailPrint "Removing ${CAPTION} $InstalledVersion from $InstalledFolder"
  ClearErrors
  ; _?= runs the uninstaller in place and waits for it; it cannot then
  ; remove its own file, which goes below.
  ExecWait '"$InstalledFolder\Uninstall.exe" /S _?=$InstalledFolder' $R8
  IfErrors remove_failed_${RemoveInstalledVersion_ID}
  ; The program was started again between the check and the removal.
  StrCmp $R8 2 stop_${RemoveInstalledVersion_ID}
  StrCmp $R8 0 0 remove_failed_${RemoveInstalledVersion_ID}
  Delete "$InstalledFolder\Uninstall.exe"
  RMDir "$InstalledFolder"
  Pop $R8
  Goto removed_${RemoveInstalledVersion_ID}
  remove_failed_${RemoveInstalledVersion_ID}:
  FileOpen $R8 "$TEMP\zorvin-temp-conversion-setup.log" a
  FileSeek $R8 0 END
  FileWrite $R8 "Setup: the installed ${CAPTION} $InstalledVersion in $InstalledFolder could not be removed. Nothing was installed.$\r$\n"
  FileClose $R8
  Pop $R8
  MessageBox MB_OK|MB_ICONSTOP \
    "The installed ${CAPTION} $InstalledVersion could not be removed from $InstalledFolder, so nothing was installed.$\n$\nUninstall it from Apps & features, then run this installer again." \
    /SD IDOK
  SetErrorLevel 1
  Abort "The installed version could not be removed: nothing was installed."
  removed_${RemoveInstalledVersion_ID}:
  !undef RemoveInstalledVersion_ID
!macroend
