# Stage 351: a stranger walks up and blames the party for the deaths of Mammon and Lilith, his best
# customers. The hero promises that they will buy from him instead and points at his rich friend behind
# him; the stranger, delighted, names himself the dark merchant and will wait for them in the village now
# and then. He walks off when the scene ends (stages.story). Lines: data/texts/story_351.tsv.
scene 351 dark

step 1
	arrive npc_dark_shop_show_right
	say right ? 1 pause

# The hero's lines take their colour after the pause, just before the line.
step 2
	show left
	center
	plate left player
	wait 0.1
	colour left white
	talk 3
	line left 2
	wait 0.5
	next

step 3 say right ? 2 pause
step 4 say right ? 3 pause
step 5 say right ? 2 pause

step 6
	show left
	center
	plate left player
	wait 0.1
	colour left white
	talk 1
	line left 6
	wait 0.5
	next

step 7
	show left
	center
	plate left player
	wait 0.1
	colour left white
	talk 2
	line left 7
	wait 0.5
	next

step 8 say right ? 2 pause

# The hero turns to point at Robin behind him, and back.
step 9
	turn hero
	show left
	center
	plate left player
	wait 0.1
	colour left white
	talk 2
	line left 9
	wait 0.5
	next

step 10
	turn hero
	say right dark 3 pause

step 11
	show left
	plate left robin
	wait 0.1
	colour left cyan
	talk 1
	line left 11
	wait 0.5
	next

step 12 say right dark 3 pause
step 13 say right dark 2 pause
step 14 say right dark 1 pause
