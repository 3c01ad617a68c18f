; Zorvin's Temp Conversion for Orvelle
; SPDX-License-Identifier: MIT
;
; The installer and the uninstaller stop while the program runs from the
; installation folder. Windows keeps the file of a running program and the
; DLLs it loaded, so that replacing or removing them would fail file by file,
; leaving a half-installed folder behind under a report of success.
;
; FOLDER is the installation folder: the one being installed into or
; uninstalled, or that of the version an installer replaces.
;
; Whether the program runs is read from its file, which Windows refuses to
; open for writing while the program runs; no list of processes is needed.
; Asked interactively, the user closes the program and chooses Retry, or
; Cancel to stop; silently (/S) the setup stops at once with status 2. Either
; way the reason goes to the setup log, zorvin-temp-conversion-setup.log in
; the user's TEMP folder, since a silent setup shows nothing.

!macro StopWhileProgramRuns FOLDER PROGRAM CAPTION
  !define StopWhileProgramRuns_ID ${__LINE__}
  !ifdef __UNINSTALL__
    !define StopWhileProgramRuns_WHO "Uninstall"
  !else
    !define StopWhileProgramRuns_WHO "Setup"
  !endif
  Push $R9
  check_${StopWhileProgramRuns_ID}:
  IfFileExists "${FOLDER}\${PROGRAM}" 0 free_${StopWhileProgramRuns_ID}
  ClearErrors
  FileOpen $R9 "${FOLDER}\${PROGRAM}" a
  IfErrors running_${StopWhileProgramRuns_ID}
  FileClose $R9
  Goto free_${StopWhileProgramRuns_ID}
  running_${StopWhileProgramRuns_ID}:
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
    "${CAPTION} is running. Close it, then choose Retry." \
    /SD IDCANCEL IDRETRY check_${StopWhileProgramRuns_ID}
  DetailPrint "${CAPTION} is running from ${FOLDER}: close it and try again."
  FileOpen $R9 "$TEMP\zorvin-temp-conversion-setup.log" a
  FileSeek $R9 0 END
  FileWrite $R9 "${StopWhileProgramRuns_WHO}: ${CAPTION} is running from ${FOLDER}: close it and try again. Nothing was changed.$\r$\n"
  FileClose $R9
  Pop $R9
  SetErrorLevel 2
  Abort "${CAPTION} is running: nothing was changed."
  free_${StopWhileProgramRuns_ID}:
  Pop $R9
  !undef StopWhileProgramRuns_ID
  !undef StopWhileProgramRuns_WHO
!macroend
