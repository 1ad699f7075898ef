	 	
	TITLE	1
	ORG	$2000	; origen del programa
PRINCIPIO_DEL_PROGRAMA_CON_NOMBRE_LARGO	CLC		; una linea de mas de 79 caracteres es una sola linea, nunca se corta en trozos
	ABX
	LDAA	8,X
	LDAA	9,X
	LDAB	8,Y
	LDAB	$FF,y
	LDY	#$1234
	LDD	#%101
	LDAA	@100
	LDD	#"A"
	JMP	$40
	XGDY
	BNE	SIGUE
SIGUE	BRA	$2021
	JMP	PRINCIPIO_DEL_PROGRAMA_CON_NOMBRE_LARGO
	DC.B	255
	DC.B	256
	DC.W	256
	DC.B	"a"
	END
	NOP	; despues de END no se lee
