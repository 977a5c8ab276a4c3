// The one instance of each state block of the mask, window and graphics library.
#include "lib/maskui/chvcom.h"
#include "lib/maskui/field_edit_state.h"
#include "lib/maskui/help_dialog.h"
#include "lib/maskui/inimsk.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/metafile_preview.h"
#include "lib/maskui/metcom.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/ogracom.h"
#include "lib/maskui/olicom.h"
#include "lib/maskui/table_input.h"
#include "lib/maskui/window_procedures.h"
#include "lib/maskui/window_setup.h"

// Defines the global state blocks through which the library's functions share data, so a value one
// call leaves is there for the next. They last for the whole program and start zeroed before any
// initialiser runs; static initialisers in other files cannot rely on these having run first.
Chvcom chvcom;
Olicom olicom;
FieldEditState fieldEdit;
LoadMenu loadMenu;
HelpDialogState helpDialogState;
int inimskFieldEndState = 0;
KorMqw kor_mqw;
Maske maske;
Mpull mpull;
Mskcom mskcom;
Rdmsk rdmskKept;
Rdpull rdpullDefinitions;
PreviewState previewState;
Metcom metcom;
Ogracom ogracom;
Tabelle tabelleState;
WindowEventWords windowEvents;
LoadTransferWords loadTransferWords;
WindowModule windowModule;
