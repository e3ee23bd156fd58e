/*
 * Turns a table of caption rows into a lookup from a caption's English source text to its texts in
 * every language number. The first call to either public method builds the whole map: `table`
 * walks the rows, `textsOf` lays one row out in language order and fills in the fallbacks, and a
 * numbered row becomes three entries. After that the map is only read, so both methods answer from
 * the same unchanging data. The lookup is by exact text, so a caption reworded in the art but not
 * in its row is no longer found.
 */
#include "art/text/Captions.h"

#include <map>

namespace art {

namespace {

// One caption in every language. A null UK text is the US one; null Argentinian and Mexican
// texts are the Spanish one. '#' in a row marked `numbered` stands for 1, 2 and 3. The key is
// the text the art is written with.
struct Row {
    // Serves as the map key and, unless `usShown` is set, as the US text. The rows are initialised
    // by position, so the fields must stay in the order of the columns in `kRows`. The text fields
    // share one type, so two swapped columns would still compile and just show the wrong language.
    const char* us;
    // Null in every row here, because a difference in spelling is stored the other way round: `us`
    // holds the UK wording and `usShown` the US one. The painting hint thus gives "colour" to
    // language 2 and "color" to languages 1 and 15.
    const char* uk;
    // From here to `zh` there is no fallback. A null would turn into an empty string in `textsOf`
    // and leave the caption blank in that language, so a new row has to fill all of these columns.
    const char* nl;
    const char* fr;
    const char* de;
    // Feeds three languages: "Volver" for "Back" is shown for 6, 18 and 19. Changing this text
    // therefore changes the Argentinian and Mexican captions too, wherever the row leaves those
    // null.
    const char* es;
    // Brazilian and European Portuguese do not stand in for each other, so a shared wording such
    // as "Jogar" is written in both columns. They part in many rows, for example "fase" here
    // against "nível" in `pt` for a level.
    const char* br;
    const char* pt;
    const char* it;
    const char* sv;
    const char* pl;
    const char* ru;
    const char* tr;
    const char* id;
    // From this column on, field position and language number drift apart: this is the fifteenth
    // field but language 16, since number 15 repeats the US text and has no column. The number
    // also picks the typeface: `TranTextArt::fontFor` returns a CJK font just for 16 and 17, so
    // this text and `zh` must land on those two frames.
    const char* ja;
    const char* zh;
    // Filled where the Argentinian wording departs from the Spanish one, as in "Presioná Espacio"
    // against "Pulsa Espacio".
    const char* ar;
    const char* mx;
    // A row that stops after `mx` gets false here and a null `usShown`. A row that needs `usShown`
    // must write this flag out first, as the credits text does with false. Without the flag a '#'
    // stays in the caption as an ordinary character.
    bool numbered = false;
    // The US spelling where it differs from the key (which is then the UK text).
    const char* usShown = nullptr;
};

// clang-format off
const Row kRows[] = {
    // Main menu.
    {"Bombs, robots and a maze of boxes", nullptr,
     "Bommen, robots en een doolhof van dozen", "Des bombes, des robots et un labyrinthe de caisses",
     "Bomben, Roboter und ein Labyrinth aus Kisten", "Bombas, robots y un laberinto de cajas",
     "Bombas, robôs e um labirinto de caixas", "Bombas, robôs e um labirinto de caixas",
     "Bombe, robot e un labirinto di casse", "Bomber, robotar och en labyrint av lådor",
     "Bomby, roboty i labirynt skrzynek", "Бомбы, роботы и лабиринт из ящиков",
     "Bombalar, robotlar ve kutulardan bir labirent", "Bom, robot, dan labirin kotak",
     "爆弾とロボットと箱の迷路", "炸弹、机器人和箱子迷宫", nullptr, nullptr},
    {"Play", nullptr, "Spelen", "Jouer", "Spielen", "Jugar", "Jogar", "Jogar", "Gioca", "Spela",
     "Graj", "Играть", "Oyna", "Main", "プレイ", "开始游戏", nullptr, nullptr},
    {"Controls", nullptr, "Besturing", "Commandes", "Steuerung", "Controles", "Controles",
     "Controlos", "Comandi", "Kontroller", "Sterowanie", "Управление", "Kontroller", "Kontrol",
     "操作方法", "操作说明", nullptr, nullptr},
    {"More games", nullptr, "Meer spellen", "Plus de jeux", "Mehr Spiele", "Más juegos",
     "Mais jogos", "Mais jogos", "Altri giochi", "Fler spel", "Więcej gier", "Другие игры",
     "Daha fazla oyun", "Game lainnya", "他のゲーム", "更多游戏", nullptr, nullptr},
    {"Episode #", nullptr, "Aflevering #", "Épisode #", "Episode #", "Episodio #", "Episódio #",
     "Episódio #", "Episodio #", "Avsnitt #", "Odcinek #", "Эпизод #", "Bölüm #", "Episode #",
     "エピソード#", "第#集", nullptr, nullptr, true},
    {"Quality: high", nullptr, "Kwaliteit: hoog", "Qualité : haute", "Qualität: hoch",
     "Calidad: alta", "Qualidade: alta", "Qualidade: alta", "Qualità: alta", "Kvalitet: hög",
     "Jakość: wysoka", "Качество: высокое", "Kalite: yüksek", "Kualitas: tinggi", "画質：高",
     "画质：高", nullptr, nullptr},
    {"Quality: medium", nullptr, "Kwaliteit: middel", "Qualité : moyenne", "Qualität: mittel",
     "Calidad: media", "Qualidade: média", "Qualidade: média", "Qualità: media",
     "Kvalitet: medel", "Jakość: średnia", "Качество: среднее", "Kalite: orta",
     "Kualitas: sedang", "画質：中", "画质：中", nullptr, nullptr},
    {"Quality: low", nullptr, "Kwaliteit: laag", "Qualité : basse", "Qualität: niedrig",
     "Calidad: baja", "Qualidade: baixa", "Qualidade: baixa", "Qualità: bassa", "Kvalitet: låg",
     "Jakość: niska", "Качество: низкое", "Kalite: düşük", "Kualitas: rendah", "画質：低",
     "画质：低", nullptr, nullptr},
    // Credits.
    {"Credits", nullptr, "Makers", "Crédits", "Mitwirkende", "Créditos", "Créditos", "Créditos",
     "Riconoscimenti", "Medverkande", "Twórcy", "Авторы", "Emeği geçenler", "Kredit",
     "クレジット", "制作人员", nullptr, nullptr},
    {"Back", nullptr, "Terug", "Retour", "Zurück", "Volver", "Voltar", "Voltar", "Indietro",
     "Tillbaka", "Wstecz", "Назад", "Geri", "Kembali", "戻る", "返回", nullptr, nullptr},
    {"Tonvex\n\nGame design and code: the Tonvex team\nArt: drawn in code, vector by vector\n"
     "Music and sounds: synthesised in code\n\nThank you for playing!", nullptr,
     "Tonvex\n\nSpelontwerp en code: het Tonvex-team\nTekeningen: in code getekend, vector voor "
     "vector\nMuziek en geluid: in code gesynthetiseerd\n\nBedankt voor het spelen!",
     "Tonvex\n\nConception et code : l'équipe Tonvex\nGraphismes : dessinés en code, vecteur par "
     "vecteur\nMusique et sons : synthétisés en code\n\nMerci d'avoir joué !",
     "Tonvex\n\nSpieldesign und Code: das Tonvex-Team\nGrafik: in Code gezeichnet, Vektor für "
     "Vektor\nMusik und Klänge: in Code synthetisiert\n\nDanke fürs Spielen!",
     "Tonvex\n\nDiseño y código: el equipo de Tonvex\nGráficos: dibujados en código, vector a "
     "vector\nMúsica y sonidos: sintetizados en código\n\n¡Gracias por jugar!",
     "Tonvex\n\nDesign e código: a equipe Tonvex\nArte: desenhada em código, vetor por vetor\n"
     "Música e sons: sintetizados em código\n\nObrigado por jogar!",
     "Tonvex\n\nDesign e código: a equipa Tonvex\nArte: desenhada em código, vetor a vetor\n"
     "Música e sons: sintetizados em código\n\nObrigado por jogar!",
     "Tonvex\n\nGame design e codice: il team di Tonvex\nGrafica: disegnata in codice, vettore "
     "per vettore\nMusica e suoni: sintetizzati in codice\n\nGrazie per aver giocato!",
     "Tonvex\n\nSpeldesign och kod: Tonvex-teamet\nGrafik: ritad i kod, vektor för vektor\n"
     "Musik och ljud: syntetiserade i kod\n\nTack för att du spelar!",
     "Tonvex\n\nProjekt i kod: zespół Tonvex\nGrafika: rysowana w kodzie, wektor po wektorze\n"
     "Muzyka i dźwięki: syntezowane w kodzie\n\nDziękujemy za grę!",
     "Tonvex\n\nДизайн и код: команда Tonvex\nГрафика: нарисована в коде, вектор за вектором\n"
     "Музыка и звуки: синтезированы в коде\n\nСпасибо за игру!",
     "Tonvex\n\nOyun tasarımı ve kod: Tonvex ekibi\nGrafikler: kodla, vektör vektör çizildi\n"
     "Müzik ve sesler: kodla sentezlendi\n\nOynadığın için teşekkürler!",
     "Tonvex\n\nDesain dan kode: tim Tonvex\nGambar: dibuat dengan kode, vektor demi vektor\n"
     "Musik dan suara: disintesis dengan kode\n\nTerima kasih sudah bermain!",
     "Tonvex\n\nゲームデザインとプログラム：Tonvexチーム\nグラフィック：コードでベクターごとに描画\n"
     "音楽と効果音：コードで合成\n\nプレイしてくれてありがとう！",
     "Tonvex\n\n游戏设计与程序：Tonvex 团队\n美术：用代码逐个矢量绘制\n音乐与音效：用代码合成\n\n"
     "感谢你的游玩！", nullptr, nullptr, false,
     "Tonvex\n\nGame design and code: the Tonvex team\nArt: drawn in code, vector by vector\n"
     "Music and sounds: synthesized in code\n\nThank you for playing!"},
    // Loading screens.
    {"Getting the board ready", nullptr, "Het speelveld wordt klaargezet",
     "Préparation du plateau", "Das Spielfeld wird vorbereitet", "Preparando el tablero",
     "Preparando o tabuleiro", "A preparar o tabuleiro", "Preparazione del campo",
     "Spelplanen förbereds", "Przygotowywanie planszy", "Подготовка поля",
     "Oyun alanı hazırlanıyor", "Menyiapkan papan", "ステージを準備中", "正在准备场地", nullptr,
     nullptr},
    {"Loading the level", nullptr, "Level wordt geladen", "Chargement du niveau",
     "Level wird geladen", "Cargando el nivel", "Carregando a fase", "A carregar o nível",
     "Caricamento del livello", "Nivån laddas", "Wczytywanie poziomu", "Загрузка уровня",
     "Bölüm yükleniyor", "Memuat level", "ステージを読み込み中", "正在载入关卡", nullptr, nullptr},
    {"Arcade", nullptr, "Arcade", "Arcade", "Arcade", "Arcade", "Arcade", "Arcada", "Arcade",
     "Arkad", "Arcade", "Аркада", "Arcade", "Arkade", "アーケード", "街机", nullptr, nullptr},
    {"Kill", nullptr, "Uitschakelen", "Élimination", "K.-o.-Jagd", "Eliminación", "Eliminação",
     "Eliminação", "Eliminazione", "Utslagning", "Eliminacja", "На выбывание", "Eleme",
     "Kalahkan", "ノックアウト", "淘汰赛", nullptr, nullptr},
    {"Collect", nullptr, "Verzamelen", "Collecte", "Sammeln", "Recolectar", "Coleta", "Recolha",
     "Raccolta", "Samla", "Zbieranie", "Сбор", "Toplama", "Kumpulkan", "コイン集め", "收集",
     nullptr, "Recolectar"},
    {"Painting", nullptr, "Verven", "Peinture", "Malen", "Pintura", "Pintura", "Pintura",
     "Pittura", "Måla", "Malowanie", "Покраска", "Boyama", "Mengecat", "ペイント", "涂色",
     nullptr, nullptr},
    {"Knock out every computer robot to clear the level. A robot that is knocked out stays out.",
     nullptr,
     "Schakel elke computerrobot uit om het level te halen. Een uitgeschakelde robot blijft eruit.",
     "Mets K.-O. tous les robots de l'ordinateur pour finir le niveau. Un robot K.-O. ne revient "
     "pas.",
     "Schalte jeden Computerroboter aus, um das Level zu schaffen. Wer k.o. ist, bleibt draußen.",
     "Derriba a todos los robots de la computadora para superar el nivel. Un robot derribado no "
     "vuelve.",
     "Derrube todos os robôs do computador para passar de fase. Um robô derrubado não volta.",
     "Derrube todos os robôs do computador para passar o nível. Um robô derrubado não volta.",
     "Metti KO tutti i robot del computer per superare il livello. Un robot KO resta fuori.",
     "Slå ut varje datorrobot för att klara nivån. En utslagen robot stannar ute.",
     "Pokonaj wszystkie roboty komputera, aby przejść poziom. Pokonany robot już nie wraca.",
     "Выбей всех роботов компьютера, чтобы пройти уровень. Выбитый робот не возвращается.",
     "Bölümü geçmek için bilgisayarın tüm robotlarını devir. Devrilen robot geri dönmez.",
     "Kalahkan semua robot komputer untuk menyelesaikan level. Robot yang kalah tidak kembali.",
     "コンピューターのロボットを全部倒せばクリア。倒れたロボットは戻ってきません。",
     "击倒所有电脑机器人即可过关。被击倒的机器人不会再回来。", nullptr, nullptr},
    {"Knock out the others: the first to the set number of knock-outs wins. Robots come back.",
     nullptr,
     "Schakel de anderen uit: wie het eerst het aantal haalt, wint. Robots komen terug.",
     "Mets les autres K.-O. : le premier à atteindre le nombre fixé gagne. Les robots reviennent.",
     "Schalte die anderen aus: Wer zuerst die vorgegebene Zahl erreicht, gewinnt. Roboter kommen "
     "zurück.",
     "Derriba a los demás: gana el primero en llegar al número fijado. Los robots vuelven.",
     "Derrube os outros: vence quem chegar primeiro ao número definido. Os robôs voltam.",
     "Derrube os outros: ganha quem chegar primeiro ao número definido. Os robôs voltam.",
     "Metti KO gli altri: vince chi arriva per primo al numero stabilito. I robot ritornano.",
     "Slå ut de andra: den som först når det satta antalet vinner. Robotarna kommer tillbaka.",
     "Pokonuj innych: wygrywa ten, kto pierwszy osiągnie ustaloną liczbę. Roboty wracają.",
     "Выбивай соперников: побеждает тот, кто первым наберёт нужное число. Роботы возвращаются.",
     "Diğerlerini devir: belirlenen sayıya ilk ulaşan kazanır. Robotlar geri gelir.",
     "Kalahkan yang lain: yang pertama mencapai jumlah yang ditentukan menang. Robot kembali lagi.",
     "相手を倒そう。決められた数に最初に届いた人の勝ち。ロボットは復活します。",
     "击倒对手：最先达到规定次数的人获胜。机器人会复活。", nullptr, nullptr},
    {"Coins appear on the board. The first robot to collect enough of them wins the level.",
     nullptr,
     "Er verschijnen munten op het speelveld. De eerste robot die er genoeg heeft, wint.",
     "Des pièces apparaissent sur le plateau. Le premier robot qui en ramasse assez gagne.",
     "Auf dem Spielfeld erscheinen Münzen. Der erste Roboter mit genug Münzen gewinnt.",
     "Aparecen monedas en el tablero. El primer robot que junte suficientes gana el nivel.",
     "Moedas aparecem no tabuleiro. O primeiro robô a juntar o bastante vence a fase.",
     "Surgem moedas no tabuleiro. O primeiro robô a apanhar as suficientes ganha o nível.",
     "Sul campo compaiono monete. Il primo robot che ne raccoglie abbastanza vince.",
     "Mynt dyker upp på spelplanen. Den första roboten som samlar tillräckligt vinner.",
     "Na planszy pojawiają się monety. Wygrywa pierwszy robot, który zbierze ich dość.",
     "На поле появляются монеты. Побеждает робот, первым собравший их достаточно.",
     "Alanda paralar belirir. Yeterince toplayan ilk robot bölümü kazanır.",
     "Koin muncul di papan. Robot pertama yang mengumpulkan cukup koin memenangkan level.",
     "フィールドにコインが現れます。先に十分集めたロボットの勝ち。",
     "场地上会出现金币。最先收集到足够金币的机器人获胜。", nullptr, nullptr},
    {"Walk the board to paint its cells in your colour. The first to paint enough cells wins.",
     nullptr,
     "Loop over het veld om de vakjes in jouw kleur te verven. Wie er genoeg verft, wint.",
     "Marche sur le plateau pour peindre les cases à ta couleur. Le premier à en peindre assez "
     "gagne.",
     "Lauf über das Feld, um die Felder in deiner Farbe zu bemalen. Wer genug bemalt, gewinnt.",
     "Recorre el tablero para pintar las casillas de tu color. Gana el primero que pinte "
     "suficientes.",
     "Ande pelo tabuleiro para pintar as casas com a sua cor. Vence quem pintar o bastante "
     "primeiro.",
     "Percorra o tabuleiro para pintar as casas com a sua cor. Ganha quem pintar o suficiente "
     "primeiro.",
     "Cammina sul campo per dipingere le caselle del tuo colore. Vince chi ne dipinge abbastanza.",
     "Gå över planen och måla rutorna i din färg. Den som först målar tillräckligt vinner.",
     "Chodź po planszy, by malować pola na swój kolor. Wygrywa ten, kto pierwszy pomaluje dość.",
     "Ходи по полю и крась клетки в свой цвет. Побеждает тот, кто первым покрасит достаточно.",
     "Kareleri kendi rengine boyamak için alanda yürü. Yeterince boyayan ilk kişi kazanır.",
     "Jelajahi papan untuk mengecat kotak dengan warnamu. Yang pertama mengecat cukup menang.",
     "フィールドを歩いてマスを自分の色に塗ろう。先に十分塗った人の勝ち。",
     "在场地上行走，把格子涂成你的颜色。最先涂够的人获胜。",
     nullptr, nullptr, false,
     "Walk the board to paint its cells in your color. The first to paint enough cells wins."},
    // In play: status panel, pause screen and end animations.
    {"Pause", nullptr, "Pauze", "Pause", "Pause", "Pausa", "Pausar", "Pausa", "Pausa", "Paus",
     "Pauza", "Пауза", "Duraklat", "Jeda", "ポーズ", "暂停", nullptr, nullptr},
    {"PAUSED", nullptr, "GEPAUZEERD", "PAUSE", "PAUSE", "PAUSA", "PAUSADO", "EM PAUSA", "PAUSA",
     "PAUS", "PAUZA", "ПАУЗА", "DURAKLATILDI", "JEDA", "ポーズ中", "已暂停", nullptr, nullptr},
    {"Resume", nullptr, "Verder", "Reprendre", "Weiter", "Continuar", "Continuar", "Continuar",
     "Riprendi", "Fortsätt", "Wznów", "Продолжить", "Devam et", "Lanjutkan", "再開", "继续",
     nullptr, nullptr},
    {"Main menu", nullptr, "Hoofdmenu", "Menu principal", "Hauptmenü", "Menú principal",
     "Menu principal", "Menu principal", "Menu principale", "Huvudmeny", "Menu główne",
     "Главное меню", "Ana menü", "Menu utama", "メインメニュー", "主菜单", nullptr, nullptr},
    {"Press Space to resume", nullptr, "Druk op spatie om verder te gaan",
     "Appuie sur Espace pour reprendre", "Leertaste drücken, um weiterzuspielen",
     "Pulsa Espacio para continuar", "Aperte Espaço para continuar",
     "Prima Espaço para continuar", "Premi Spazio per riprendere",
     "Tryck på mellanslag för att fortsätta", "Naciśnij spację, aby wznowić",
     "Нажми «Пробел», чтобы продолжить", "Devam etmek için Boşluk tuşuna bas",
     "Tekan Spasi untuk melanjutkan", "スペースキーで再開", "按空格键继续",
     "Presioná Espacio para continuar", "Presiona Espacio para continuar"},
    {"LEVEL CLEAR!", nullptr, "LEVEL GEHAALD!", "NIVEAU RÉUSSI !", "LEVEL GESCHAFFT!",
     "¡NIVEL SUPERADO!", "FASE CONCLUÍDA!", "NÍVEL CONCLUÍDO!", "LIVELLO SUPERATO!", "NIVÅ KLAR!",
     "POZIOM ZALICZONY!", "УРОВЕНЬ ПРОЙДЕН!", "BÖLÜM TAMAM!", "LEVEL SELESAI!", "ステージクリア！",
     "过关！", nullptr, nullptr},
    {"LEVEL FAILED", nullptr, "LEVEL MISLUKT", "NIVEAU ÉCHOUÉ", "LEVEL VERLOREN",
     "NIVEL FALLIDO", "FASE PERDIDA", "NÍVEL FALHADO", "LIVELLO FALLITO", "NIVÅ MISSLYCKAD",
     "POZIOM PRZEGRANY", "УРОВЕНЬ ПРОВАЛЕН", "BÖLÜM BAŞARISIZ", "LEVEL GAGAL", "ステージ失敗",
     "闯关失败", nullptr, nullptr},
    {"TIME UP!", nullptr, "TIJD OM!", "TEMPS ÉCOULÉ !", "ZEIT UM!", "¡SE ACABÓ EL TIEMPO!",
     "TEMPO ESGOTADO!", "TEMPO ESGOTADO!", "TEMPO SCADUTO!", "TIDEN ÄR UTE!", "KONIEC CZASU!",
     "ВРЕМЯ ВЫШЛО!", "SÜRE DOLDU!", "WAKTU HABIS!", "タイムアップ！", "时间到！", nullptr,
     nullptr},
};
// clang-format on

// Texts by language number: 1 US, 2 UK, 3 Dutch, 4 French, 5 German, 6 Spanish, 7 Brazilian
// and 8 European Portuguese, 9 Italian, 10 Swedish, 11 Polish, 12 Russian, 13 Turkish,
// 14 Indonesian, 15 (unused: US), 16 Japanese, 17 Chinese, 18 Argentinian and 19 Mexican
// Spanish.
TranTextArt::Texts textsOf(const Row& r, const std::string& number) {
    const char* es = r.es;
    // Changes what is shown, not what is looked up. For the credits text, languages 1 and 15 read
    // "synthesized" and language 2 "synthesised", while the key in the map remains the
    // "synthesised" text.
    const char* us = r.usShown ? r.usShown : r.us;
    // The index is the language number less one: `in[7]` is language 8 and holds `pt`, `in[15]` is
    // language 16 and holds `ja`. `TranTextArt` reads the array the same way, frame k taking text
    // k - 1, so an entry moved here moves to another language. The first entry also sets the
    // limits for the rest: a translation that takes more lines than the US text is shrunk in steps
    // of 6 %, at most eight times, to about 61 % of the size. Shrinking cannot remove a hard line
    // break, so translations should not have more of them than the US text.
    const char* in[TranTextArt::FRAMES] = {us,
                                           r.uk ? r.uk : r.us,
                                           r.nl,
                                           r.fr,
                                           r.de,
                                           es,
                                           r.br,
                                           r.pt,
                                           r.it,
                                           r.sv,
                                           r.pl,
                                           r.ru,
                                           r.tr,
                                           r.id,
                                           us,
                                           r.ja,
                                           r.zh,
                                           r.ar ? r.ar : es,
                                           r.mx ? r.mx : es};
    TranTextArt::Texts out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A `std::string` must not be built from a null pointer, so a missing text becomes an
        // empty one. The copy also leaves the row's own text untouched, which matters because a
        // numbered row passes through here three times.
        std::string s = in[i] ? in[i] : "";
        // An empty number is how `table` marks a plain row, whose text is taken over as it stands.
        if (!number.empty()) {
            // With number "2", "Episode #" has its '#' at index 8; it becomes "Episode 2", and the
            // search from index 9 finds nothing more. Searching byte by byte is sound for the
            // other scripts as well, because in UTF-8 the byte of '#' does not occur inside a
            // multi-byte character, so "第#集" becomes "第2集". Resuming one past the match fits the
            // one-digit numbers used here.
            for (auto at = s.find('#'); at != std::string::npos; at = s.find('#', at + 1)) {
                s.replace(at, 1, number);
            }
        }
        out[i] = std::move(s);
    }
    return out;
}

// Hands out a const reference to the one map, so nobody can add or change captions after it is
// built. `find` relies on this when it returns a pointer to an entry.
const std::map<std::string, TranTextArt::Texts, std::less<>>& table() {
    // A function-local static is initialised once, on the first call, even if several threads
    // arrive together. Filling the map inside a lambda lets it be built with loops and still be
    // const afterwards.
    static const auto built = [] {
        std::map<std::string, TranTextArt::Texts, std::less<>> t;
        for (const Row& r : kRows) {
            if (!r.numbered) {
                // `emplace` keeps the entry that is already there, so if two rows had the same
                // `us` text, the later one would be dropped without a sign. Captions that differ
                // in letter case, such as "Pause" and "PAUSED", are separate keys.
                t.emplace(r.us, textsOf(r, ""));
                continue;
            }
            // The episode row yields "Episode 1", "Episode 2" and "Episode 3", each with its own
            // full set of translations. The pattern "Episode #" is not a key itself. A fourth
            // episode would need another number in this list, or its caption would not be found.
            for (const char* n : {"1", "2", "3"}) {
                auto texts = textsOf(r, n);
                // The key is the finished US text, because `us` still contains the '#'. That
                // matches the rule for plain rows as long as no numbered row sets `usShown`; with
                // one, the key would become the US spelling instead of the text in `us`.
                t.emplace(texts[0], texts);
            }
        }
        return t;
    }();
    return built;
}

}  // namespace

// Matches the whole text, including case, punctuation and line breaks, and expects the spelling of
// the key: the painting hint is found with "colour" and not with "color". The pointer leads into
// the shared map and stays good for as long as the map lives, since its entries neither move nor
// change. Callers must check for null before using it.
const TranTextArt::Texts* Captions::find(const std::string& english) {
    const auto& t = table();
    auto it = t.find(english);
    return it == t.end() ? nullptr : &it->second;
}

// Lists the keys in the map's order, which is by byte value and not the order of the rows:
// "Arcade" comes before "Back", and "PAUSED" before "Painting" because capitals sort ahead of
// small letters. The three episode captions appear one by one, with their numbers filled in.
std::vector<std::string> Captions::keys() {
    std::vector<std::string> out;
    // Bound by reference, so walking the map copies just the keys into the result and not the
    // texts of every language.
    for (const auto& [key, texts] : table()) out.push_back(key);
    return out;
}

}  // namespace art
