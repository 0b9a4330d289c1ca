; The Windows installer: the desktop program and the command-line companion under Program
; Files, a Start-menu shortcut, an uninstaller and its entry in the list of programs.
; makensis -DVERSION=... -DPROGRAM=... -DCONVERT=... -DICON=... -DOUTFILE=... vexar-sorvane.nsi
Unicode true
Target amd64-unicode

!define PRODUCT "Vexar Sorvane"
!define MARK "vexar-sorvane.installed"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VexarSorvane"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
Icon "${ICON}"
UninstallIcon "${ICON}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1036 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de ${PRODUCT}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "${PRODUCT}"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\French.nlf"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Programme"
  SetShellVarContext all
  SetRegView 64
  SetOutPath "$INSTDIR"
  File "/oname=vexar-sorvane.exe" "${PROGRAM}"
  File "/oname=vexar-convert.exe" "${CONVERT}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The mark of an installed program: it starts in each user's documents and keeps its settings,
  ; journal and temporary start lists in each user's folder, never in its own.
  FileOpen $0 "$INSTDIR\${MARK}" w
  FileWriteWord $0 0xFEFF
  FileWriteUTF16LE $0 "Installé par le programme d'installation : réglages, journal et listes temporaires de chaque utilisateur dans %APPDATA%\vexar-sorvane\TmpVexar.$\r$\n"
  FileClose $0

  ; The shortcut starts in the user's documents (expanded when it is opened), not in this folder.
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  StrCpy $OUTDIR "%USERPROFILE%\Documents"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\vexar-sorvane.exe" "" "$INSTDIR\vexar-sorvane.exe" 0
  SetOutPath "$INSTDIR"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vexar-sorvane.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The operators' settings (%APPDATA%\vexar-sorvane) stay: they belong to each user.
Section "Uninstall"
  SetShellVarContext all
  SetRegView 64
  Delete "$INSTDIR\vexar-sorvane.exe"
  Delete "$INSTDIR\vexar-convert.exe"
  Delete "$INSTDIR\uninstall.exe"
  Delete "$INSTDIR\${MARK}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
