/* The player's own words, by the language code the book records. Missing words fall back to the
   language named by _fallback, then to English. */
(function (K) {
    "use strict";

    K.lang = {
        ENG: {
            cover: "Cover", start: "Start", first: "First page", previous: "Previous page",
            next: "Next page", last: "Last page", goto: "Go to page", page: "Page", menu: "Menu",
            navigation: "Page navigation", help: "Help", music: "Music", sound: "Sound",
            finish: "Finish", close: "Close", logo: "Logo", attachments: "Attached files",
            answer: "Answer", unreadable: "This page could not be read.",
            unknown: "This kind of page cannot be shown here.", words: "Words", clues: "Clues",
            time: "Time", seconds: "s", pairs: "Pairs", group: "Group", value: "Value", total: "Total",
            question: "Question", options: "Options", letters: "Letters", open: "Open",
            repeat: "Copy the figure", invert: "Copy the figure with its colours swapped",
            symmetry: "Draw the mirror image", move: "Move the figure", free: "Any order",
            sortWords: "Put the words in order", sortImages: "Put the pictures in order",
            classify: "Sort these into their groups", match: "Match each one with its partner",
            write: "Write the answer", choose: "Choose", cells: "cells", random: "Random",
            showText: "Text", enlarge: "Enlarge",
            // reading again
            continue: "Continue", startAgain: "Start again",
            startAgainConfirm: "Start again? Your answers in this book will be cleared."
        },
        ESP: {
            cover: "Portada", start: "Empezar", first: "Primera página", previous: "Página anterior",
            next: "Página siguiente", last: "Última página", goto: "Ir a la página", page: "Página",
            menu: "Menú", navigation: "Navegación", help: "Ayuda", music: "Música", sound: "Sonido",
            finish: "Terminar", close: "Cerrar", logo: "Logotipo", attachments: "Archivos adjuntos",
            answer: "Respuesta", unreadable: "No se pudo leer esta página.",
            unknown: "Este tipo de página no se puede mostrar aquí.", words: "Palabras", clues: "Pistas",
            time: "Tiempo", seconds: "s", pairs: "Parejas", group: "Grupo", value: "Valor", total: "Total",
            question: "Pregunta", options: "Opciones", letters: "Letras", open: "Abrir",
            repeat: "Copia la figura", invert: "Copia la figura con los colores cambiados",
            symmetry: "Dibuja la figura simétrica", move: "Mueve la figura", free: "En cualquier orden",
            sortWords: "Ordena las palabras", sortImages: "Ordena las imágenes",
            classify: "Clasifica en su grupo", match: "Relaciona cada uno con su pareja",
            write: "Escribe la respuesta", choose: "Elige", cells: "casillas", random: "Al azar",
            showText: "Texto", enlarge: "Ampliar",
            // reading again
            continue: "Continuar", startAgain: "Empezar de nuevo",
            startAgainConfirm: "¿Empezar de nuevo? Se borrarán tus respuestas de este libro."
        },
        GAL: {
            cover: "Portada", start: "Comezar", first: "Primeira páxina", previous: "Páxina anterior",
            next: "Páxina seguinte", last: "Última páxina", goto: "Ir á páxina", page: "Páxina",
            menu: "Menú", navigation: "Navegación", help: "Axuda", music: "Música", sound: "Son",
            finish: "Rematar", close: "Pechar", logo: "Logotipo", attachments: "Arquivos adxuntos",
            answer: "Resposta", unreadable: "Non se puido ler esta páxina.",
            unknown: "Este tipo de páxina non se pode amosar aquí.", words: "Palabras", clues: "Pistas",
            time: "Tempo", seconds: "s", pairs: "Parellas", group: "Grupo", value: "Valor", total: "Total",
            question: "Pregunta", options: "Opcións", letters: "Letras", open: "Abrir",
            repeat: "Copia a figura", invert: "Copia a figura coas cores cambiadas",
            symmetry: "Debuxa a figura simétrica", move: "Move a figura", free: "En calquera orde",
            sortWords: "Ordena as palabras", sortImages: "Ordena as imaxes",
            classify: "Clasifica no seu grupo", match: "Relaciona cada un coa súa parella",
            write: "Escribe a resposta", choose: "Escolle", cells: "caselas", random: "Ao chou",
            showText: "Texto", enlarge: "Ampliar",
            // reading again
            continue: "Continuar", startAgain: "Comezar de novo",
            startAgainConfirm: "Comezar de novo? Borraranse as túas respostas deste libro."
        },
        CAT: {
            cover: "Portada", start: "Comença", first: "Primera pàgina", previous: "Pàgina anterior",
            next: "Pàgina següent", last: "Darrera pàgina", goto: "Vés a la pàgina", page: "Pàgina",
            menu: "Menú", navigation: "Navegació", help: "Ajuda", music: "Música", sound: "So",
            finish: "Acaba", close: "Tanca", logo: "Logotip", attachments: "Fitxers adjunts",
            answer: "Resposta", unreadable: "No s'ha pogut llegir aquesta pàgina.",
            unknown: "Aquest tipus de pàgina no es pot mostrar aquí.", words: "Paraules", clues: "Pistes",
            time: "Temps", seconds: "s", pairs: "Parelles", group: "Grup", value: "Valor", total: "Total",
            question: "Pregunta", options: "Opcions", letters: "Lletres", open: "Obre",
            repeat: "Copia la figura", invert: "Copia la figura amb els colors canviats",
            symmetry: "Dibuixa la figura simètrica", move: "Mou la figura", free: "En qualsevol ordre",
            sortWords: "Ordena les paraules", sortImages: "Ordena les imatges",
            classify: "Classifica en el seu grup", match: "Relaciona cadascun amb la seva parella",
            write: "Escriu la resposta", choose: "Tria", cells: "caselles", random: "A l'atzar",
            showText: "Text", enlarge: "Amplia",
            // reading again
            continue: "Continua", startAgain: "Torna a començar",
            startAgainConfirm: "Vols tornar a començar? S'esborraran les teves respostes d'aquest llibre."
        },
        POR: {
            cover: "Capa", start: "Começar", first: "Primeira página", previous: "Página anterior",
            next: "Página seguinte", last: "Última página", goto: "Ir para a página", page: "Página",
            menu: "Menu", navigation: "Navegação", help: "Ajuda", music: "Música", sound: "Som",
            finish: "Terminar", close: "Fechar", logo: "Logótipo", attachments: "Ficheiros anexos",
            answer: "Resposta", unreadable: "Não foi possível ler esta página.",
            unknown: "Este tipo de página não pode ser mostrado aqui.", words: "Palavras", clues: "Pistas",
            time: "Tempo", seconds: "s", pairs: "Pares", group: "Grupo", value: "Valor", total: "Total",
            question: "Pergunta", options: "Opções", letters: "Letras", open: "Abrir",
            repeat: "Copia a figura", invert: "Copia a figura com as cores trocadas",
            symmetry: "Desenha a figura simétrica", move: "Move a figura", free: "Em qualquer ordem",
            sortWords: "Ordena as palavras", sortImages: "Ordena as imagens",
            classify: "Classifica no seu grupo", match: "Relaciona cada um com o seu par",
            write: "Escreve a resposta", choose: "Escolhe", cells: "casas", random: "Ao acaso",
            showText: "Texto", enlarge: "Ampliar",
            // reading again
            continue: "Continuar", startAgain: "Começar de novo",
            startAgainConfirm: "Começar de novo? As tuas respostas neste livro serão apagadas."
        },
        EUS: {
            _fallback: "ESP",
            cover: "Azala", start: "Hasi", first: "Lehen orria", previous: "Aurreko orria",
            next: "Hurrengo orria", last: "Azken orria", goto: "Joan orrira", page: "Orria",
            menu: "Menua", navigation: "Nabigazioa", help: "Laguntza", music: "Musika", sound: "Soinua",
            finish: "Amaitu", close: "Itxi", answer: "Erantzuna", words: "Hitzak", time: "Denbora",
            // reading again
            continue: "Jarraitu", startAgain: "Hasi berriro",
            startAgainConfirm: "Berriro hasi? Liburu honetako zure erantzunak ezabatuko dira."
        },
        AST: {
            _fallback: "ESP",
            cover: "Portada", start: "Entamar", first: "Primer páxina", previous: "Páxina anterior",
            next: "Páxina siguiente", last: "Última páxina", goto: "Dir a la páxina", page: "Páxina",
            menu: "Menú", navigation: "Navegación", help: "Ayuda", music: "Música", sound: "Soníu",
            finish: "Acabar", close: "Zarrar", answer: "Respuesta", words: "Pallabres",
            // reading again
            continue: "Siguir", startAgain: "Entamar de nuevo",
            startAgainConfirm: "¿Entamar de nuevo? Van borrase les tos respuestes d'esti llibru."
        },
        VAL: {
            _fallback: "CAT",
            start: "Comença", finish: "Acaba", last: "Última pàgina", close: "Tanca",
            words: "Paraules",
            // reading again
            continue: "Continua", startAgain: "Torna a començar",
            startAgainConfirm: "Vols tornar a començar? S'esborraran les teues respostes d'este llibre."
        }
    };
})(KIB);
