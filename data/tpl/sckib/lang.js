/* The player's own words, by the language code the book records. Missing words fall back to the
  language named by _fallback, then to English. */
(K => {
"use strict";

// One line per word: its translations in the order of codes, "|" between them. A place left
// empty (or missing at the end) takes the word of the language's fallback.
var codes = ["ENG", "ESP", "GAL", "CAT", "POR", "EUS", "AST", "VAL"];
var words = {
  cover: "Cover|Portada|Portada|Portada|Capa|Azala",
  start: "Start|Empezar|Comezar|Comença|Começar|Hasi|Entamar",
  first: "First page|Primera página|Primeira páxina|Primera pàgina|Primeira página|Lehen orria|Primer páxina",
  previous: "Previous page|Página anterior|Páxina anterior|Pàgina anterior|Página anterior|Aurreko orria|Páxina anterior",
  next: "Next page|Página siguiente|Páxina seguinte|Pàgina següent|Página seguinte|Hurrengo orria|Páxina siguiente",
  last: "Last page|Última página|Última páxina|Darrera pàgina|Última página|Azken orria|Última páxina|Última pàgina",
  goto: "Go to page|Ir a la página|Ir á páxina|Vés a la pàgina|Ir para a página|Joan orrira|Dir a la páxina|Ves a la pàgina",
  page: "Page|Página|Páxina|Pàgina|Página|Orria|Páxina",
  menu: "Menu|Menú|Menú|Menú|Menu|Menua",
  navigation: "Page navigation|Navegación|Navegación|Navegació|Navegação|Nabigazioa",
  help: "Help|Ayuda|Axuda|Ajuda|Ajuda|Laguntza",
  music: "Music|Música|Música|Música|Música|Musika",
  sound: "Sound|Sonido|Son|So|Som|Soinua|Soníu",
  finish: "Finish|Terminar|Rematar|Acaba|Terminar|Amaitu|Acabar",
  close: "Close|Cerrar|Pechar|Tanca|Fechar|Itxi|Zarrar",
  logo: "Logo|Logotipo|Logotipo|Logotip|Logótipo|Logotipoa|Logotipu",
  attachments: "Attached files|Archivos adjuntos|Arquivos adxuntos|Fitxers adjunts|Ficheiros anexos|Erantsitako fitxategiak|Ficheros axuntos",
  answer: "Answer|Respuesta|Resposta|Resposta|Resposta|Erantzuna",
  unreadable: "This page could not be read.|No se pudo leer esta página.|Non se puido ler esta páxina.|No s'ha pogut llegir aquesta pàgina.|Não foi possível ler esta página.|Ezin izan da orri hau irakurri.|Nun se pudo lleer esta páxina.|No s'ha pogut llegir esta pàgina.",
  unknown: "This kind of page cannot be shown here.|Este tipo de página no se puede mostrar aquí.|Este tipo de páxina non se pode amosar aquí.|Aquest tipus de pàgina no es pot mostrar aquí.|Este tipo de página não pode ser mostrado aqui.|Orri mota hau ezin da hemen erakutsi.|Esta triba de páxina nun se pue amosar equí.|Este tipus de pàgina no es pot mostrar ací.",
  words: "Words|Palabras|Palabras|Paraules|Palavras|Hitzak|Pallabres",
  clues: "Clues|Pistas|Pistas|Pistes|Pistas|Pistak|Pistes",
  group: "Group|Grupo|Grupo|Grup|Grupo|Taldea|Grupu",
  total: "Total|Total|Total|Total|Total|Guztira",
  options: "Options|Opciones|Opcións|Opcions|Opções|Aukerak",
  letters: "Letters|Letras|Letras|Lletres|Letras|Letrak|Lletres",
  repeat: "Copy the figure|Copia la figura|Copia a figura|Copia la figura|Copia a figura|Kopiatu irudia",
  invert: "Copy the figure with its colours swapped|Copia la figura con los colores cambiados|Copia a figura coas cores cambiadas|Copia la figura amb els colors canviats|Copia a figura com as cores trocadas|Kopiatu irudia koloreak aldatuta|Copia la figura colos colores cambiaos",
  symmetry: "Draw the mirror image|Dibuja la figura simétrica|Debuxa a figura simétrica|Dibuixa la figura simètrica|Desenha a figura simétrica|Marraztu irudi simetrikoa|Dibuxa la figura simétrica",
  move: "Move the figure|Mueve la figura|Move a figura|Mou la figura|Move a figura|Mugitu irudia",
  sortWords: "Put the words in order|Ordena las palabras|Ordena as palabras|Ordena les paraules|Ordena as palavras|Ordenatu hitzak|Ordena les pallabres",
  sortImages: "Put the pictures in order|Ordena las imágenes|Ordena as imaxes|Ordena les imatges|Ordena as imagens|Ordenatu irudiak|Ordena les imáxenes",
  classify: "Sort these into their groups|Clasifica en su grupo|Clasifica no seu grupo|Classifica en el seu grup|Classifica no seu grupo|Sailkatu bere taldean|Clasifica nel so grupu",
  match: "Match each one with its partner|Relaciona cada uno con su pareja|Relaciona cada un coa súa parella|Relaciona cadascun amb la seva parella|Relaciona cada um com o seu par|Lotu bakoitza bere bikotearekin|Rellaciona caún cola so pareya|Relaciona cadascun amb la seua parella",
  choose: "Choose|Elige|Escolle|Tria|Escolhe|Aukeratu|Escueyi",
  cells: "cells|casillas|caselas|caselles|casas|gelaxka|caxelles",
  enlarge: "Enlarge|Ampliar|Ampliar|Amplia|Ampliar|Handitu",
  check: "Check|Comprobar|Comprobar|Comprova|Verificar|Egiaztatu",
  tryAgain: "Try again|Inténtalo de nuevo|Téntao de novo|Torna-ho a provar|Tenta outra vez|Saiatu berriro|Téntalo otra vegada",
  answerFirst: "Answer first|Responde primero|Responde primeiro|Respon primer|Responde primeiro|Erantzun lehenengo|Respuendi primero",
  right: "Right|Correcto|Correcto|Correcte|Certo|Zuzena|Correutu",
  notRight: "Not right yet|Todavía no es correcto|Aínda non é correcto|Encara no és correcte|Ainda não está certo|Oraindik ez da zuzena|Entá nun ye correuto",
  wellDone: "Well done!|¡Muy bien!|Moi ben!|Molt bé!|Muito bem!|Oso ondo!|¡Mui bien!",
  partOf: "{0} of {1} right|{0} de {1} correctas|{0} de {1} correctas|{0} de {1} correctes|{0} de {1} certas|{0}/{1} zuzen|{0} de {1} correutes",
  markRight: "right|correcto|correcto|correcte|certo|zuzena|correutu",
  markWrong: "not right|incorrecto|incorrecto|incorrecte|errado|okerra|incorreutu",
  picked: "Picked {0}. Tab or arrows to choose a place, Space to drop, Escape to cancel.|{0} seleccionado. Tabulador o flechas para elegir un lugar, Espacio para soltar, Escape para cancelar.|{0} seleccionado. Tabulador ou frechas para escoller un lugar, Espazo para soltar, Escape para cancelar.|{0} seleccionat. Tabulador o fletxes per triar un lloc, Espai per deixar-lo, Escapada per cancel·lar.|{0} escolhido. Tab ou setas para escolher um lugar, Espaço para largar, Escape para cancelar.|{0} hautatuta. Tabuladorea edo geziak leku bat aukeratzeko, Zuriunea uzteko, Ihes bertan behera uzteko.|{0} esbilláu. Tabulador o fleches pa escoyer un llugar, Espaciu pa soltar, Escape pa encaboxar.|{0} seleccionat. Tabulador o fletxes per a triar un lloc, Espai per a deixar-lo, Escapada per a cancel·lar.",
  placed: "{0} placed on {1}|{0} colocado en {1}|{0} colocado en {1}|{0} col·locat a {1}|{0} colocado em {1}|{0} hemen jarrita: {1}|{0} asitiáu en {1}|{0} col·locat en {1}",
  returned: "{0} is back among the items|{0} vuelve a las piezas|{0} volve ás pezas|{0} torna a les peces|{0} volta às peças|{0} piezetara itzuli da|{0} vuelve a les pieces",
  cancelled: "Cancelled|Cancelado|Cancelado|Cancel·lat|Cancelado|Bertan behera utzita|Encaboxáu",
  place: "Place: {0}, holds: {1}|Lugar: {0}, contiene: {1}|Lugar: {0}, contén: {1}|Lloc: {0}, conté: {1}|Lugar: {0}, contém: {1}|Lekua: {0}, dauka: {1}|Llugar: {0}, tien: {1}",
  nothing: "nothing|nada|nada|res|nada|ezer ez",
  bank: "Items to place|Piezas para colocar|Pezas para colocar|Peces per col·locar|Peças para colocar|Jartzeko piezak|Pieces p'asitiar|Peces per a col·locar",
  toBank: "Back to the items|Devolver a las piezas|Devolver ás pezas|Torna a les peces|Devolver às peças|Itzuli piezetara|Devolver a les pieces",
  solveFirst: "Solve this page first|Resuelve primero esta página|Resolve primeiro esta páxina|Resol primer aquesta pàgina|Resolve primeiro esta página|Ebatzi lehenengo orri hau|Resuelvi primero esta páxina|Resol primer esta pàgina",
  picture: "Picture {0}|Imagen {0}|Imaxe {0}|Imatge {0}|Imagem {0}|{0}. irudia|Imaxe {0}",
  clue: "Clue {0}|Pista {0}|Pista {0}|Pista {0}|Pista {0}|{0}. pista",
  soundN: "Sound {0}|Sonido {0}|Son {0}|So {0}|Som {0}|{0}. soinua|Soníu {0}",
  faceDown: "Card {0}, face down|Carta {0}, boca abajo|Carta {0}, boca abaixo|Carta {0}, cap per avall|Carta {0}, virada para baixo|{0}. karta, buruz behera|Carta {0}, boca abaxo",
  pairFound: "Pair found|Pareja encontrada|Parella atopada|Parella trobada|Par encontrado|Bikotea aurkituta|Pareya alcontrada",
  timeLeft: "Time left|Tiempo restante|Tempo restante|Temps restant|Tempo restante|Geratzen den denbora|Tiempu que queda|Temps que queda",
  lens: "Lens: move it with the arrow keys|Lupa: muévela con las flechas|Lupa: móvea coas frechas|Lupa: mou-la amb les fletxes|Lupa: move-a com as setas|Lupa: mugitu geziekin|Lupa: muévila coles fleches",
  wordsWrong: "{0} words are not right|{0} palabras no son correctas|{0} palabras non son correctas|{0} paraules no són correctes|{0} palavras não estão certas|{0} hitz ez dira zuzenak|{0} pallabres nun son correutes",
  play: "Play|Reproducir|Reproducir|Reprodueix|Reproduzir|Erreproduzitu",
  pause: "Pause|Pausa|Pausa|Pausa|Pausa|Pausatu|Posa",
  restart: "From the start|Desde el principio|Desde o principio|Des del principi|Desde o início|Hasieratik|Dende'l principiu",
  yourText: "Your text|Tu texto|O teu texto|El teu text|O teu texto|Zure testua|El to testu",
  answerN: "Answer {0}|Respuesta {0}|Resposta {0}|Resposta {0}|Resposta {0}|{0}. erantzuna|Rempuesta {0}",
  row: "Row {0}|Fila {0}|Fila {0}|Fila {0}|Linha {0}|{0}. errenkada|Filera {0}",
  // reading again
  continue: "Continue|Continuar|Continuar|Continua|Continuar|Jarraitu|Siguir",
  startAgain: "Start again|Empezar de nuevo|Comezar de novo|Torna a començar|Começar de novo|Hasi berriro|Entamar de nuevo",
  startAgainConfirm: "Start again? Your answers in this book will be cleared.|¿Empezar de nuevo? Se borrarán tus respuestas de este libro.|Comezar de novo? Borraranse as túas respostas deste libro.|Vols tornar a començar? S'esborraran les teves respostes d'aquest llibre.|Começar de novo? As tuas respostas neste livro serão apagadas.|Berriro hasi? Liburu honetako zure erantzunak ezabatuko dira.|¿Entamar de nuevo? Van borrase les tos respuestes d'esti llibru.|Vols tornar a començar? S'esborraran les teues respostes d'este llibre.",
  // numbers and external pages
  clock: "Clock|Reloj|Reloxo|Rellotge|Relógio|Erlojua|Reló",
  hours: "Hours|Horas|Horas|Hores|Horas|Orduak|Hores",
  minutes: "Minutes|Minutos|Minutos|Minuts|Minutos|Minutuak",
  hourHand: "Hour hand|Aguja de las horas|Agulla das horas|Agulla de les hores|Ponteiro das horas|Orduen orratza|Aguya de les hores",
  minuteHand: "Minute hand|Aguja de los minutos|Agulla dos minutos|Agulla dels minuts|Ponteiro dos minutos|Minutuen orratza|Aguya de los minutos",
  digits: "Digits|Cifras|Cifras|Xifres|Algarismos|Zifrak|Cifres",
  erase: "Delete|Borrar|Borrar|Esborra|Apagar|Ezabatu",
  result: "Result|Resultado|Resultado|Resultat|Resultado|Emaitza|Resultáu",
  quotient: "Quotient|Cociente|Cociente|Quocient|Quociente|Zatidura",
  remainder: "Remainder|Resto|Resto|Residu|Resto|Hondarra|Restu",
  numerator: "Numerator|Numerador|Numerador|Numerador|Numerador|Zenbakitzailea",
  denominator: "Denominator|Denominador|Denominador|Denominador|Denominador|Izendatzailea",
  goal: "Make a total of {0}|Consigue un total de {0}|Consegue un total de {0}|Aconsegueix un total de {0}|Consegue um total de {0}|Lortu {0} guztira|Consigui un total de {0}|Aconseguix un total de {0}",
  tray: "Tray|Bandeja|Bandexa|Safata|Tabuleiro|Erretilua|Bandexa",
  add: "Add|Añadir|Engadir|Afegeix|Juntar|Gehitu|Amestar|Afig",
  remove: "Take {0} out|Quitar {0}|Quitar {0}|Treu {0}|Tirar {0}|Kendu {0}||Trau {0}",
  position: "Row {0}, position {1}|Fila {0}, posición {1}|Fila {0}, posición {1}|Fila {0}, posició {1}|Linha {0}, posição {1}|{0}. errenkada, {1}. posizioa|Filera {0}, posición {1}",
  activity: "Activity|Actividad|Actividade|Activitat|Atividade|Jarduera|Actividá",
  openNew: "Open in a new window|Abrir en una ventana nueva|Abrir nunha xanela nova|Obre en una finestra nova|Abrir numa nova janela|Ireki leiho berrian|Abrir nuna ventana nueva|Obri en una finestra nova",
  // games
  cellAt: "Row {0}, column {1}|Fila {0}, columna {1}|Fila {0}, columna {1}|Fila {0}, columna {1}|Linha {0}, coluna {1}|{0}. errenkada, {1}. zutabea|Filera {0}, columna {1}",
  trayAt: "Tray place {0}|Bandeja, lugar {0}|Bandexa, lugar {0}|Safata, lloc {0}|Tabuleiro auxiliar, lugar {0}|Erretilua, {0}. lekua|Bandexa, llugar {0}",
  puzzle: "Puzzle|Puzle|Crebacabezas|Trencaclosques|Puzzle|Puzzlea",
  pieces: "Pieces|Piezas|Pezas|Peces|Peças|Piezak|Pieces",
  moved: "{0} and {1} swapped|{0} y {1} intercambiadas|{0} e {1} intercambiadas|{0} i {1} intercanviades|{0} e {1} trocadas|{0} eta {1} trukatuta|{0} y {1} intercambiaes",
  empty: "empty|vacía|baleira|buida|vazia|hutsik|balera",
  letterGrid: "Letters: choose the first and the last letter of a word|Letras: elige la primera y la última letra de una palabra|Letras: escolle a primeira e a última letra dunha palabra|Lletres: tria la primera i la darrera lletra d'una paraula|Letras: escolhe a primeira e a última letra de uma palavra|Letrak: aukeratu hitz baten lehen eta azken letra|Lletres: escueyi la primer y la última lletra d'una pallabra|Lletres: tria la primera i l'última lletra d'una paraula",
  found: "Found: {0}|Encontrada: {0}|Atopada: {0}|Trobada: {0}|Encontrada: {0}|Aurkitua: {0}|Alcontrada: {0}",
  notWord: "That is not one of the words|No es una de las palabras|Non é unha das palabras|No és una de les paraules|Não é uma das palavras|Ez da hitzetako bat|Nun ye una de les pallabres",
  alphabet: "ABCDEFGHIJKLMNOPQRSTUVWXYZ|ABCDEFGHIJKLMNÑOPQRSTUVWXYZ|ABCDEFGHIJKLMNÑOPQRSTUVWXYZ|ABCÇDEFGHIJKLMNOPQRSTUVWXYZ|ABCÇDEFGHIJKLMNOPQRSTUVWXYZ",
  colours: "red,blue,green,yellow,orange,purple,turquoise,brown|rojo,azul,verde,amarillo,naranja,morado,turquesa,marrón|vermello,azul,verde,amarelo,laranxa,morado,turquesa,marrón|vermell,blau,verd,groc,taronja,lila,turquesa,marró|vermelho,azul,verde,amarelo,laranja,roxo,turquesa,castanho|gorria,urdina,berdea,horia,laranja,morea,turkesa,marroia|bermeyu,azul,verde,mariellu,naranxa,moráu,turquesa,marrón|roig,blau,verd,groc,taronja,morat,turquesa,marró",
  model: "Model|Modelo|Modelo|Model|Modelo|Eredua|Modelu",
  yourGrid: "Your drawing|Tu dibujo|O teu debuxo|El teu dibuix|O teu desenho|Zure marrazkia|El to dibuxu",
  palette: "Colour|Color|Cor|Color|Cor|Kolorea",
  cellsWrong: "{0} cells are not right|{0} casillas no son correctas|{0} caselas non son correctas|{0} caselles no són correctes|{0} casas não estão certas|{0} gelaxka ez daude ondo|{0} caxelles nun tán bien",
  hide: "Hide|Ocultar|Agochar|Amaga|Esconder|Ezkutatu|Anubrir",
  showAgain: "Show again|Mostrar de nuevo|Amosar de novo|Torna a mostrar|Mostrar outra vez|Erakutsi berriro|Amosar otra vuelta",
  cellN: "Cell {0}|Casilla {0}|Casela {0}|Casella {0}|Casa {0}|{0}. gelaxka|Caxella {0}",
  // gaps, letters and order
  gapN: "Gap {0}|Hueco {0}|Oco {0}|Buit {0}|Espaço {0}|{0}. hutsunea|Buecu {0}",
  wordN: "Word {0}|Palabra {0}|Palabra {0}|Paraula {0}|Palavra {0}|{0}. hitza|Pallabra {0}",
  secretWord: "Secret word|Palabra secreta|Palabra secreta|Paraula secreta|Palavra secreta|Hitz sekretua|Pallabra secreta",
  letterOf: "Letter {0} of {1}|Letra {0} de {1}|Letra {0} de {1}|Lletra {0} de {1}|Letra {0} de {1}|{1} letratik {0}.a|Lletra {0} de {1}",
  unknownLetter: "unknown|desconocida|descoñecida|desconeguda|desconhecida|ezezaguna",
  missesOf: "Mistakes: {0} of {1}|Errores: {0} de {1}|Erros: {0} de {1}|Errors: {0} de {1}|Erros: {0} de {1}|Akatsak: {0} / {1}",
  notInWord: "{0} is not in the word|{0} no está en la palabra|{0} non está na palabra|{0} no és a la paraula|{0} não está na palavra|{0} ez dago hitzean|{0} nun ta na pallabra|{0} no és en la paraula",
  yourOrder: "Your order|Tu orden|A túa orde|El teu ordre|A tua ordem|Zure ordena|El to orde|El teu orde",
  series: "Continue the series|Continúa la serie|Continúa a serie|Continua la sèrie|Continua a série|Jarraitu segida|Sigui la serie",
  // drag and match
  pickedMove: "Picked {0}. Arrow keys move it, with Shift farther; Space to drop, Escape to cancel.|{0} seleccionado. Las flechas lo mueven, con Mayúsculas más lejos; Espacio para soltar, Escape para cancelar.|{0} seleccionado. As frechas móveno, con Maiúsculas máis lonxe; Espazo para soltar, Escape para cancelar.|{0} seleccionat. Les fletxes el mouen, amb Majúscules més lluny; Espai per deixar-lo, Escapada per cancel·lar.|{0} selecionado. As setas movem-no, com Shift mais longe; Espaço para largar, Escape para cancelar.|{0} hautatuta. Geziek mugitzen dute, Maiuskularekin urrunago; Zuriunea uzteko, Ihes uzteko.|{0} seleicionáu. Les flecha muévenlu, con Mayúscules más lloñe; Espaciu pa soltalu, Escape pa encaboxar.|{0} seleccionat. Les fletxes el mouen, amb Majúscules més lluny; Espai per a deixar-lo, Escapada per a cancel·lar."
};

K.lang = {};
codes.forEach(code => { K.lang[code] = {}; });
K.lang.EUS._fallback = "ESP";
K.lang.AST._fallback = "ESP";
K.lang.VAL._fallback = "CAT";
for (var key in words) {
  var list = words[key].split("|");
  codes.forEach((code, i) => {
    var table = K.lang[code];
    table[key] = list[i] || K.lang[table._fallback][key];
  });
}
})(KIB);
