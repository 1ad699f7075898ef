; opciones: --cpu12
; TFR, EXG y SEX: B7 y el post-byte (origen arriba, destino abajo; EXG con
; el bit 7). Registros A 0, B 1, CCR 2, D 4, X 5, Y 6, SP 7.
 ORG $1000              ; @1000
* TFR entre registros de 8 bits, de 16, y de un tamano a otro
 TFR A,B                ; @1000 = B7 01
 TFR B,A                ; @1002 = B7 10
 TFR CCR,A              ; = B7 20
 TFR A,CCR              ; = B7 02
 TFR D,X                ; = B7 45
 TFR X,D                ; = B7 54
 TFR X,Y                ; = B7 56
 TFR Y,SP               ; = B7 67
 TFR SP,X               ; = B7 75
 TFR A,D                ; = B7 04
 TFR D,A                ; = B7 40
 TFR CCR,SP             ; = B7 27
* EXG
 EXG A,B                ; = B7 81
 EXG A,D                ; = B7 84
 EXG D,X                ; = B7 C5
 EXG D,Y                ; = B7 C6
 EXG X,Y                ; = B7 D6
 EXG Y,X                ; = B7 E5
 EXG CCR,SP             ; = B7 A7
 EXG SP,B               ; = B7 F1
* SEX: de A, B o CCR a D, X, Y o SP
 SEX A,D                ; = B7 04
 SEX B,D                ; = B7 14
 SEX B,X                ; = B7 15
 SEX CCR,Y              ; = B7 26
 SEX A,SP               ; = B7 07
* registros en minusculas
 tfr a,b                ; = B7 01
 exg x,sp               ; = B7 D7
 Sex b,y                ; = B7 16
