# Stage 171: an orc of Kundu's tribe runs in and mourns him with the party: the warrior's star has gone from
# the night sky, and a fallen warrior's soul stays with his comrades. He thanks them and runs off; the end
# changes nothing but the progress (stages.story). Lines: data/texts/story_171.tsv.
scene 171 orc

# The hero's colour comes after the pause.
step 1
	arrive npc_orc_show_right
	bubble left
	center
	plate left player
	wait 0.1
	colour left white
	talk 1
	line left 1
	wait 0.5
	next

step 2 say right orc 3 pause white
step 3 say right orc 2 show
step 4 say left player 1 show center white
step 5 say right orc 3 show
step 6 say right orc 2 show
step 7 say right orc 3 show
step 8 say left robin 1 show cyan
step 9 say right orc 2 show

# The orc runs off once the button shows.
step 10
	say right orc 3 show
	wait 0.5
	next
	npc npc_orc_go_right

step 11 say left player 2 show center white
